/*
 * ItemOfTheDayManager casts the profile's day number straight to this enum, so the order counts:
 * day 2 is CoffeeJar.
 */
#pragma once

namespace game {

enum class ItemOfDayType { WhiteHat, Dates, CoffeeJar, ChickenRice, SuitcaseMoney, Shemagh, CoffeeCup, None };

} // namespace game
