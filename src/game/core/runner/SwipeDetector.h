#pragma once

#include "game/Engine.h"
#include "game/core/flow/InputAction.h"

#include <optional>

namespace game {

/// Turns the first finger's moves into at most one swipe per touch. A slow drag is no swipe.
class SwipeDetector {
public:
    /// Call once per step.
    std::optional<InputAction> DetectInput();

    /// In pixels: how far a finger moves before it is judged.
    float threshold = 15;

private:
    std::optional<InputAction> DetectSwipe(Vec2 position);

    Vec2 reference{0};
    bool touchEventSent = false;
};

} // namespace game
