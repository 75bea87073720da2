#pragma once

#include <cstdint>

namespace game {

/// The mean of one reading of the pictures drawn per second of play, over the whole launch.
class FrameRateMeter {
public:
    /// Call in every step of play. Returns whether this one completed a reading.
    bool Sample();
    double Average() const { return readings > 0 ? sumOfReadings / readings : 0; }

private:
    void StartReading();

    std::int64_t lastStep = 0;
    // Where the reading under way began.
    std::int64_t firstStep = 0;
    std::int64_t firstPicture = 0;
    double sumOfReadings = 0;
    int readings = 0;
};

} // namespace game
