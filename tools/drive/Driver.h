#pragma once

#include "app/Application.h"
#include "engine/dates/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/storage/JsonValue.h"

#include <functional>
#include <random>

namespace drive {

/// A command could not be carried out, or a check did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class Direction { Up, Down, Left, Right };

/// The whole game with a script in the player's place, on a virtual clock.
class Driver {
public:
    struct Settings {
        app::Options game;
        engine::DateTime now{2026, 1, 15, 10};
        engine::Vec2 screenSize{540, 960};
        /// As a phone reports it; 0 as a desktop may.
        float screenDpi = 0;
    };

    /// What has been timed since the last look.
    struct Timings {
        std::vector<float> stepMs, frameMs;
    };

    explicit Driver(Settings settings);
    ~Driver();

    /// Answers one line of a script with {"ok": true, ...} or {"ok": false, "error": ...}.
    engine::Json Execute(std::string_view line);

    /// Throws `Failure` once the game has quit.
    engine::World& GetWorld();
    bool IsRunning() const { return application.has_value(); }
    void Quit() { application.reset(); }
    void Relaunch();

    void Step(int steps = 1);
    void Wait(float seconds);
    /// Returns whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // Real input events. Each takes a few steps; positions are pixels from the lower left.
    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void Swipe(Direction direction);
    void DoubleTap();
    void Press(engine::Key key);

    /// Opens the off-screen surface on first use.
    engine::Window& GetWindow();
    void SetRendering(bool everyStep) { rendering = everyStep; }
    Timings TakeTimings() { return std::exchange(timings, {}); }

    /// The driver's own dice, so that what it decides never changes what the game draws.
    std::mt19937_64& Dice() { return dice; }

private:
    void StepOnce();

    Settings settings;
    std::mt19937_64 dice;
    std::optional<engine::Window> window;
    std::optional<app::Application> application;
    Timings timings;
    bool rendering = false;
};

} // namespace drive
