/*
 * Opens an SDL window with an OpenGL ES 3 context and draws the current world through it, either
 * to the display or to a framebuffer when off screen. The members are built in the order video,
 * window, context, since each needs the one before, and are torn down in reverse. Draw and Capture
 * both ask PrepareTarget where to draw, so the rest of the renderer need not know which kind of
 * window it serves.
 */
#include "engine/render/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{180, 320};
constexpr int ICON_SIZE = 128;

/// Left to itself, SDL falls back on drivers that show nothing, and its search for Wayland prints an error of its own
/// outside a session.
std::string DisplayDrivers() {
    std::vector<std::string_view> usable;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        if (!blind && (driver != "wayland" || SDL_getenv("XDG_RUNTIME_DIR")))
            usable.push_back(driver);
    }
    return fmt::to_string(fmt::join(usable, ","));
}

[[noreturn]] void ThrowNoGles() {
    throw GraphicsError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // The attributes have to be set before SDL_CreateWindow, which chooses the pixel format from
    // them; later changes would not reach this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Off screen the hidden window of one pixel only carries the context. The pictures go to
    // offscreenSurface.
    const glm::ivec2 size = options.offscreen ? glm::ivec2(1) : options.size;
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | flags);
    if (!window)
        ThrowNoGles();
    return window;
}

} // namespace

Window::Video::Video(bool offscreen) {
    // The application handles signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this SDL would also turn touches into mouse events, and one finger would reach Input
    // through both HandleFinger and HandleMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override beats an SDL_VIDEODRIVER set in the environment, so off screen never opens a
    // display. At default priority the variable still wins over the list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers().c_str(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw GraphicsError(fmt::format("there is no display ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : offscreen(options.offscreen), video(offscreen), window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    // When this throws, ~Window does not run, but the members already built are destroyed, so the
    // window and the video subsystem are still released.
    if (!context)
        ThrowNoGles();
    current = this;
    if (offscreen)
        return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    if (!options.icon.empty())
        SetIcon(options.icon);
    Screen::SetSize(GameArea().size);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &dpi, nullptr) != 0)
        dpi = 0;
    Screen::SetDpi(dpi);
}

// The body runs before the members are destroyed, so gl::ForgetContext is called while the context
// still exists. The framebuffer, declared after the context, goes before it too.
Window::~Window() {
    current = nullptr;
    gl::ForgetContext();
}

void Window::SetIcon(const std::string& name) {
    Bitmap icon = Bitmap::Load(name, ICON_SIZE, ICON_SIZE);
    // The surface borrows the pixels of `icon`, which must therefore live until the surface is
    // freed. SDL keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

// The width is held to three quarters of the height and centred: 1920x1080 gives 810 wide from x =
// 555, while 1080x2400 is filled whole. The lower bound of 1 keeps the size from being zero for an
// empty surface.
gl::Target Window::Letterbox(glm::ivec2 surface) {
    const int width = std::min(surface.x, surface.y * 3 / 4);
    return {0, {(surface.x - width) / 2, 0}, glm::max(glm::ivec2(width, surface.y), 1)};
}

gl::Target Window::GameArea() const {
    glm::ivec2 surface;
    SDL_GL_GetDrawableSize(window.get(), &surface.x, &surface.y);
    return Letterbox(surface);
}

gl::Target Window::PrepareTarget() {
    if (!offscreen)
        return GameArea();
    const glm::ivec2 size = Screen::Size();
    if (!offscreenSurface || offscreenSurface->Size() != size)
        offscreenSurface.emplace(size);
    return gl::Target::Of(*offscreenSurface);
}

DrawStats Window::Draw() {
    const DrawStats stats = Renderer::Draw(PrepareTarget());
    Time::CountPicture();
    if (offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(window.get());
    return stats;
}

Bitmap Window::Capture() {
    // Draws afresh, because after a swap the contents of the back buffer are undefined. This
    // drawing is neither shown nor counted by Time::CountPicture.
    const gl::Target target = PrepareTarget();
    Renderer::Draw(target);
    Bitmap picture = target.Read();
    // A display ignores the alpha that blending leaves behind; a picture file would not.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::CHANNELS)
        picture.pixels[alpha] = 255;
    return picture;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

} // namespace engine
