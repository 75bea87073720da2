#pragma once

#include "game/core/runner/PlayerLane.h"

namespace game {

/// Where the bird flies, in road units.
namespace Sorrik {
/// Above the runner's lanes.
inline constexpr float Left = LaneX(PlayerLane::Left), Middle = LaneX(PlayerLane::Middle),
                       Right = LaneX(PlayerLane::Right);
inline constexpr float LowerFlyHeight = 3.5f, UpperFlyHeight = 4.5f;
/// Where he comes in from behind: high over the run camera, so that he comes down into its sight ahead of the runner
/// rather than through it.
inline constexpr float EntryHeight = 12;
/// From this height on he counts as gone.
inline constexpr float OutOfScreenHeight = 15;
/// How far ahead of the runner he tries to stay.
inline constexpr float LEAD = 8;
} // namespace Sorrik

enum class SorrikCurrentLane { Middle, Left, Right };

} // namespace game
