/*
 * Drains the SDL event queue and passes what it finds to Input, Screen and the current world.
 * Handle sorts events by type; keys, mouse and fingers then have their own handlers. The left
 * mouse button plays the part of a touch, so both pointers end in Input::FeedTouch, with positions
 * that pass through ToScreen.
 */
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int MOUSE_TOUCH = 0;

// Letters map by their distance from A, so Key must hold A to Z in an unbroken run:
// SDL_SCANCODE_C, two past A, gives Key::A + 2. The remaining keys go by symbol, and an unlisted
// one gives Key::None, which HandleKey drops.
Key ToKey(const SDL_Keysym& key) {
    // By position, so that the letters work under an Arabic layout too.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + key.scancode - SDL_SCANCODE_A);
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym);
    if (key == Key::None || (event.repeat && key != Key::Backspace))
        return;
    // Of the repeats only Backspace passes. Each is fed as a release and then a press, so that
    // holding the key arrives as separate strokes.
    if (event.repeat)
        Input::FeedKey(key, false);
    Input::FeedKey(key, event.state == SDL_PRESSED);
}

} // namespace

void Window::PumpEvents() {
    if (offscreen)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Compared once the queue is empty, so a burst of resize events leads to one SetSize at most.
    if (const Vec2 size = GameArea().size; size != Screen::Size())
        Screen::SetSize(size);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return World::Current().RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return World::Current().SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return World::Current().SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(event.wheel.preciseY, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        default: return;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return World::Current().SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return World::Current().SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return World::Current().SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return World::Current().SetPaused(false);
        default: return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown)
            Input::FeedTouch(MOUSE_TOUCH, TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y));
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Only a change of state is fed: a second press or a release without a press does nothing. The
    // button is tested first, so other buttons leave mouseDown alone.
    if (event.button.button == SDL_BUTTON_LEFT && std::exchange(mouseDown, down) != down)
        Input::FeedTouch(MOUSE_TOUCH, down ? TouchPhase::Began : TouchPhase::Ended,
                         MouseToScreen(event.button.x, event.button.y));
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a trackpad are not positions on the screen, so only touch screens count.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const bool began = event.type == SDL_FINGERDOWN, ended = event.type == SDL_FINGERUP;
    // A new finger takes the first empty slot, others look for their own id. If fingers 71 and 72
    // hold slots 0 and 1 and 71 lifts, the next finger becomes touch 0 while 72 stays touch 1.
    // Slots are emptied but not erased, as that would renumber the fingers still down.
    auto slot = std::find(fingers.begin(), fingers.end(), began ? std::nullopt : std::optional(finger.fingerId));
    if (slot == fingers.end()) {
        // A move or release of a finger whose press was not recorded has no touch to belong to.
        if (!began)
            return;
        slot = fingers.emplace(slot);
    }
    *slot = ended ? std::nullopt : std::optional(finger.fingerId);
    const TouchPhase phase = began ? TouchPhase::Began : ended ? TouchPhase::Ended : TouchPhase::Moved;
    Input::FeedTouch(static_cast<int>(slot - fingers.begin()), phase, ToScreen({finger.x, finger.y}));
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    glm::ivec2 surface;
    SDL_GL_GetDrawableSize(window.get(), &surface.x, &surface.y);
    // Flips y to point up and takes off the left bar. On a 1920x1080 surface (0.5, 0.25) becomes
    // (960, 810), then (405, 810). A point in the left bar gets a negative x.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(surface) - Vec2(Letterbox(surface).origin);
}

// Mouse positions come in window units, which on a high-density display are not pixels. Dividing
// by the window size gives a fraction that holds for both.
Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return ToScreen(Vec2(x, y) / Vec2(size));
}

} // namespace engine
