#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale; real time counts steps whatever the scale.
enum class Timeline { Game, Real };

/// The clock of the fixed-step loop. For the date and the time of day, see `WallClock`.
class Time {
public:
    static constexpr float STEP = 1.0f / 60;

    /// The game time that this step covers; a change of scale takes effect with the next step.
    static float Delta();
    static float Delta(Timeline timeline) { return timeline == Timeline::Game ? Delta() : STEP; }
    /// Seconds since launch.
    static double Now(Timeline timeline = Timeline::Game);
    /// Steps since launch.
    static std::int64_t Frame();
    /// Falls behind the steps on a slow machine.
    static std::int64_t PicturesDrawn();
    static void CountPicture();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class World;
    static void Advance();
};

} // namespace engine
