#pragma once

namespace game {

/// A gesture of the player, made by touch or by key.
enum class InputAction { swipeUp, swipeDown, swipeLeft, swipeRight, doubleTap };

} // namespace game
