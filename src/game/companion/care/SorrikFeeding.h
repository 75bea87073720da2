#pragma once

#include <cstdint>
#include <string>

/// What every place that feeds the Sorrik has in common.
namespace game::SorrikFeeding {

/// The feathers that one feeding costs.
inline constexpr int RequiredCount = 1;

bool CanAfford();
/// Takes the price, starts the active time afresh and has the menus' counters refreshed.
void Feed();
/// Whole seconds of the active time; negative once it is over, and for a bird that was never fed.
std::int64_t SecondsLeft();
/// As "00:29:59".
std::string FormatTime(std::int64_t seconds);

} // namespace game::SorrikFeeding
