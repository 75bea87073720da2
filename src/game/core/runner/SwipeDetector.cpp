/*
 * Judges the first touch against a moving reference point. A touch sets the reference when it
 * begins, and each later move is measured from there until one swipe has been reported. After that
 * the touch is ignored until a new one begins.
 */
#include "game/core/runner/SwipeDetector.h"

#include "engine/input/Input.h"
#include "game/core/common/Log.h"

namespace game {

namespace {

constexpr float VERTICAL_SWIPE_PIXELS = 25;
constexpr float HORIZONTAL_SWIPE_PIXELS = 20;

} // namespace

std::optional<InputAction> SwipeDetector::DetectInput() {
    if (engine::Input::Touches().empty())
        return std::nullopt;

    const engine::Touch& touch = engine::Input::Touches().front();
    if (touch.phase == engine::TouchPhase::Began) {
        touchEventSent = false;
        reference = touch.position;
    }
    // A finger that rests or is cancelled is not judged, nor is the step in which it lands.
    if (touchEventSent || (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Ended))
        return std::nullopt;

    const auto swipe = DetectSwipe(touch.position);
    touchEventSent = swipe.has_value();
    return swipe;
}

std::optional<InputAction> SwipeDetector::DetectSwipe(Vec2 position) {
    const Vec2 offset = position - reference;
    const Vec2 reach = glm::abs(offset);

    if (reach.y > threshold && reach.y > reach.x) {
        Log::PrintLog("Vertical Swipe Detected!");
        // Moving the reference even without a swipe is what rules out slow drags: steps of 18
        // pixels pass the default threshold of 15 but never add up to more than 25.
        reference = position;
        if (reach.y > VERTICAL_SWIPE_PIXELS)
            return offset.y > 0 ? InputAction::swipeUp : InputAction::swipeDown;
    } else if (reach.x > threshold && reach.x > reach.y) {
        Log::PrintLog("Horizontal Swipe Detected!");
        reference = position;
        if (reach.x > HORIZONTAL_SWIPE_PIXELS)
            return offset.x > 0 ? InputAction::swipeRight : InputAction::swipeLeft;
    } else {
        Log::PrintLog("No Swipe Detected!");
    }
    return std::nullopt;
}

} // namespace game
