/*
 * Gathers raw input between steps and turns it into a picture that changes once per step. Keys,
 * text and wheel collect in `next`, which `Advance` moves into `now`; touches queue in `waiting`
 * until `Apply` accepts them. Held keys and the pointer position bypass this and change as soon as
 * they are fed.
 */
#include "engine/input/Input.h"

#include "engine/base/Global.h"
#include "engine/time/Time.h"

#include <bitset>
#include <deque>
#include <vector>

namespace engine {

namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.35;
/// As a share of the screen's width.
constexpr float TAP_RADIUS = 0.08f;

using KeySet = std::bitset<static_cast<int>(Key::Z) + 1>;

struct Discrete {
    KeySet pressed, released;
    std::string typed;
    float wheel = 0;
};

// The touch that a following one may continue. After a reset the count is 0, so even a touch that
// happens to match gets 0 + 1 = 1.
struct Tap {
    Vec2 position{0};
    double time = -1;
    int count = 0;
};

struct State {
    std::deque<Touch> waiting;
    std::vector<Touch> touches;
    Discrete now, next;
    KeySet held;
    Vec2 pointer{0};
    Tap lastTap;
};

Global<State> state;
// The window outlives a launch, so these are not reset.
Vec2 screenSize{540, 960};
Vec4 safeInsets{0};
float screenDpi = 0;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// The radius grows with the screen: at a width of 540 it is 0.08 * 540 = 43.2 pixels.
bool IsNearLastTap(Vec2 position) {
    return glm::distance(position, state->lastTap.position) <= TAP_RADIUS * screenSize.x;
}

void Begin(Touch touch) {
    const double now = Time::Now(Timeline::Real);
    // The gap runs from the beginning of one touch to the beginning of the next, in real time. A
    // third quick touch in the same place counts as 3.
    const bool repeats = now - state->lastTap.time <= DOUBLE_TAP_SECONDS && IsNearLastTap(touch.position);
    touch.tapCount = repeats ? state->lastTap.count + 1 : 1;
    state->lastTap = {touch.position, now, touch.tapCount};
    state->touches.push_back(touch);
}

/// Returns false when the event has to wait for the next step.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(state->touches, event.fingerId, &Touch::fingerId);
    if (touch == state->touches.end()) {
        // Moves and ends of a finger that is not down are used up without effect.
        if (event.phase == TouchPhase::Began)
            Begin(event);
        return true;
    }
    // A touch takes one phase per step, but moves merge: from x = 10, moves to 14 and 20 give a
    // delta of 4 + 6 = 10.
    const bool keepsMoving = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !keepsMoving)
        return false;
    if (event.phase == TouchPhase::Began) {
        // Its end was lost, say to another window.
        touch->phase = TouchPhase::Canceled;
        // The beginning stays in the queue; the next step removes the canceled touch and then
        // starts the new one.
        return false;
    }
    touch->phase = event.phase;
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    // Straying from where the last tap began breaks the series, so a quick touch after a drag
    // counts as 1.
    if (!IsNearLastTap(touch->position))
        state->lastTap = {};
    return true;
}

} // namespace

// The span views the live list, so do not keep it beyond the step.
std::span<const Touch> Input::Touches() {
    return state->touches;
}

bool Input::IsKeyHeld(Key key) {
    return state->held[static_cast<int>(key)];
}

bool Input::WasKeyPressed(Key key) {
    return state->now.pressed[static_cast<int>(key)];
}

// Clears the press alone; `IsKeyHeld` still reports the key.
bool Input::TakeKeyPress(Key key) {
    const bool pressed = WasKeyPressed(key);
    state->now.pressed[static_cast<int>(key)] = false;
    return pressed;
}

bool Input::WasKeyReleased(Key key) {
    return state->now.released[static_cast<int>(key)];
}

const std::string& Input::TypedText() {
    return state->now.typed;
}

float Input::WheelDelta() {
    return state->now.wheel;
}

Vec2 Input::PointerPosition() {
    return state->pointer;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
    state->waiting.push_back({fingerId, phase, position});
    state->pointer = position;
}

// A key that goes down and up between two steps sets both bits, so the next step sees the press
// and the release although the key is no longer held.
void Input::FeedKey(Key key, bool down) {
    if (key == Key::None)
        return;
    (down ? state->next.pressed : state->next.released).set(static_cast<int>(key));
    state->held.set(static_cast<int>(key), down);
}

void Input::FeedText(std::string_view text) {
    state->next.typed += text;
}

void Input::FeedWheel(float notches, Vec2 position) {
    state->next.wheel += notches;
    state->pointer = position;
}

void Input::Advance() {
    state->now = std::exchange(state->next, {});
    // Finished touches have been visible for a step by now. They must go before the loop below,
    // which would turn them into resting ones.
    std::erase_if(state->touches, IsOver);
    for (Touch& touch : state->touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    // Stops at the first event that has to wait, even if later ones concern other fingers, which
    // keeps the order of arrival.
    while (!state->waiting.empty() && Apply(state->waiting.front()))
        state->waiting.pop_front();
}

Vec2 Screen::Size() {
    return screenSize;
}

void Screen::SetSize(Vec2 size) {
    screenSize = size;
}

Vec4 Screen::SafeInsets() {
    return safeInsets;
}

void Screen::SetSafeInsets(Vec4 insets) {
    safeInsets = insets;
}

float Screen::Dpi() {
    return screenDpi;
}

void Screen::SetDpi(float dotsPerInch) {
    screenDpi = dotsPerInch;
}

} // namespace engine
