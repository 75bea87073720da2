#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

// clang-format off
/// Escape is the device's back key.
enum class Key {
    None, Escape, Enter, Space, Backspace, Delete, Tab, Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the mouse with its button down. Positions are pixels from the screen's lower left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    /// 2 for the second touch of a double tap.
    int tapCount = 1;
};

/// What the player did, as of this step. Events fed in show from the next step on, and a touch gets a step each for
/// its beginning, its moves and its end, however quick it was.
class Input {
public:
    static std::span<const Touch> Touches();
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    /// As `WasKeyPressed`, and hides the press from whoever asks later in the step.
    static bool TakeKeyPress(Key key);
    static bool WasKeyReleased(Key key);
    static const std::string& TypedText();
    /// Notches of the mouse wheel, up positive, and where the pointer is.
    static float WheelDelta();
    static Vec2 PointerPosition();

    static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);
    static void FeedWheel(float notches, Vec2 position);

private:
    friend class World;
    static void Advance();
};

/// The area that the game is drawn in, in pixels; letterbox bars are outside it.
class Screen {
public:
    static Vec2 Size();
    static void SetSize(Vec2 size);
    /// Left, bottom, right and top margins that a notch or rounded corners cover.
    static Vec4 SafeInsets();
    static void SetSafeInsets(Vec4 insets);
    /// Dots per inch of the display, or 0 where the system does not say.
    static float Dpi();
    static void SetDpi(float dotsPerInch);
};

} // namespace engine
