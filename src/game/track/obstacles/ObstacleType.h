#pragma once

namespace game {

// clang-format off
enum class ObstacleType {
    CarSingle, CarSingle_2, CarSingle_3, BusSingle,
    MovingCar, MovingCar_2, MovingCar_3, MovingCar_4, MovingBus,
    Barricade, RoadBlock, SpeedBump, SpeedBump_2,
    MovingMetro, StaticMetro, StaticFoodTruck, StaticMiniTruck,
    Scooter, Bike, Bicycle, Fountain, TrafficSignal,
    StaticBusRamp, StaticMetroRamp, StaticTruckRamp, StaticMetroLong, StaticMetroLongRamp,
    MovingMetroLong, MovingTruck,
    NONE,
};
// clang-format on

/// Where the bar is: an upper one is rolled under, a lower one jumped, a middle one either.
enum class BarricadeType { UpperBarricade, MiddleBarricade, LowerBarricade };

} // namespace game
