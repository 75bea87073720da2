#include "game/core/flow/FrameRateMeter.h"

#include "game/Engine.h"

namespace game {

namespace {
constexpr float READING_INTERVAL = 1;
}

bool FrameRateMeter::Sample() {
    // What was drawn in a pause or a menu is not play.
    if (std::exchange(lastStep, Time::Frame()) != Time::Frame() - 1)
        StartReading();

    const float seconds = static_cast<float>(Time::Frame() - firstStep) * Time::STEP;
    if (seconds < READING_INTERVAL)
        return false;
    sumOfReadings += static_cast<double>(Time::PicturesDrawn() - firstPicture) / seconds;
    ++readings;
    StartReading();
    return true;
}

void FrameRateMeter::StartReading() {
    firstStep = Time::Frame();
    firstPicture = Time::PicturesDrawn();
}

} // namespace game
