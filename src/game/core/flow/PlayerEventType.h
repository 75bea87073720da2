#pragma once

namespace game {

/// What the runner reports to `PlayerEventHandler`. `stateChange` comes on every step of a living run.
enum class PlayerEventType { playerDied, CellMessage, stateChange, newCell, playerStumbled };

} // namespace game
