#include "game/core/flow/FrameRateMeter.h"

namespace game {

namespace {
constexpr double READING_INTERVAL = 1;
}

bool FrameRateMeter::Sample(double now) {
    const double elapsed = now - lastSample;
    if (elapsed <= 0)
        return false;
    lastSample = now;
    timeLeft -= elapsed;
    accumulated += 1 / elapsed;
    ++frames;
    if (timeLeft > 0)
        return false;

    sumOfReadings += accumulated / frames;
    ++readings;
    timeLeft = READING_INTERVAL;
    accumulated = 0;
    frames = 0;
    return true;
}

} // namespace game
