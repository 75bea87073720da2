#pragma once

namespace game {

/// The steps of the guided first run.
enum class MovementType {
    SwipeUp,
    SwipeDown,
    SwipeLeft,
    SwipeRight,
    DoubleTap,
    Powerup,
    SorrikInfo,
    BasicTutorialCompleteInfo,
};

} // namespace game
