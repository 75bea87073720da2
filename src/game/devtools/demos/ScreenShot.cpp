/*
 * Turns a press of K into a PNG file by way of a routine spread over two frames: Capture reads the
 * window at the end of one and encodes and writes in the next.
 */
#include "game/devtools/demos/ScreenShot.h"

#include "engine/dates/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Files.h"
#include "game/core/common/Log.h"
#include "game/devtools/ProjectFolder.h"

namespace game {

REGISTER_COMPONENT(ScreenShot);

std::filesystem::path ScreenShot::ScreenShotName(int width, int height) {
    const std::filesystem::path folder = ProjectPath("screenshots");
    std::filesystem::create_directories(folder);
    // A size of 1080 by 1920 gives "screen_1080x1920_" and the time, written with hyphens because
    // Windows allows no colons in file names.
    return folder /
           fmt::format("screen_{}x{}_{}.png", width, height, engine::WallClock::Now().Format("yyyy-MM-dd_HH-mm-ss"));
}

void ScreenShot::OnUpdate() {
    if (engine::Input::WasKeyPressed(engine::Key::K))
        StartRoutine(Capture());
}

Routine ScreenShot::Capture() {
    co_await engine::EndOfFrame();
    engine::Window* window = engine::Window::Current();
    if (!window) {
        Log::PrintWarning("There is no picture to save");
        co_return;
    }
    const engine::Bitmap picture = window->Capture();
    // Reading and encoding are both slow, so each gets a step of its own.
    co_await engine::NextFrame();
    // The parent of ProjectPath() is the folder that holds "project". The first picture is
    // testscreen-0.png.
    engine::WriteFile(ProjectPath().parent_path() / fmt::format("testscreen-{}.png", count++), picture.EncodePng());
}

} // namespace game
