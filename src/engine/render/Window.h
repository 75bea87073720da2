#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// There is no display, or no OpenGL ES 3. The message is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The graphics context and what it draws to. One exists at a time; it may serve several worlds in turn, but a world
/// that was drawn in one window cannot be drawn in another.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{540, 960};
        /// A picture of the assets.
        std::string icon;
        /// Needs no display, takes no input and follows `Screen::Size`.
        bool offscreen = false;
    };

    /// Throws `GraphicsError`.
    explicit Window(const Options& options);
    ~Window();
    /// Null while there is none.
    static Window* Current() { return current; }

    /// Hands what has happened to `Input`, `Screen` and the current world.
    void PumpEvents();
    /// Draws the current world and shows it; off screen, it returns when the picture is complete.
    DrawStats Draw();
    /// Draws the current world and returns the picture.
    Bitmap Capture();
    /// While it is, there is no point in drawing.
    bool IsMinimized() const;

    /// The part of a surface that the game fills: all of it, unless it is wider than 3:4.
    static gl::Target Letterbox(glm::ivec2 surface);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void SetIcon(const std::string& name);
    gl::Target PrepareTarget();
    gl::Target GameArea() const;
    /// From fractions of the window, y down, to pixels of the `Screen`.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    static inline Window* current = nullptr;

    const bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<gl::Framebuffer> offscreenSurface;
    /// The system's id of each finger that is down, by touch number.
    std::vector<std::optional<std::int64_t>> fingers;
    bool mouseDown = false;
};

} // namespace engine
