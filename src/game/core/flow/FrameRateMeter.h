#pragma once

namespace game {

/// The mean of one frame-rate reading per second of play, over the whole launch.
class FrameRateMeter {
public:
    /// `now` is in seconds of real time. Returns whether this frame completed a reading.
    bool Sample(double now);
    double Average() const { return readings > 0 ? sumOfReadings / readings : 0; }

private:
    double lastSample = 0;
    double timeLeft = 0;
    double accumulated = 0;
    int frames = 0;
    double sumOfReadings = 0;
    int readings = 0;
};

} // namespace game
