#include "app/MainLoop.h"

#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <csignal>
#include <thread>

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(engine::Time::STEP));
/// Beyond this a slow machine slows the game down rather than never drawing it.
constexpr int MAX_STEPS_PER_PICTURE = 5;
/// A step may run this early, so that a 60 Hz display that wobbles still gets exactly one step per picture.
constexpr Clock::duration TOLERANCE = STEP / 4;

volatile std::sig_atomic_t quitSignalled = false;

} // namespace

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { quitSignalled = true; });
}

void RunMainLoop(engine::Window& window, engine::World& world) {
    Clock::time_point nextStep = Clock::now();
    while (!world.IsQuitRequested() && !quitSignalled) {
        std::this_thread::sleep_until(nextStep - TOLERANCE);
        window.PumpEvents();

        const Clock::time_point now = Clock::now();
        nextStep = std::max(nextStep, now - (MAX_STEPS_PER_PICTURE - 1) * STEP);
        for (; nextStep - TOLERANCE <= now && !world.IsQuitRequested(); nextStep += STEP)
            world.Step();
        if (!window.IsMinimized())
            window.Draw();
    }
}

} // namespace app
