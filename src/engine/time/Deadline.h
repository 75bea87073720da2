#pragma once

#include "engine/time/Time.h"

namespace engine {

/// Absorbs rounding, so that a wait of one second takes 60 steps and not 61.
inline constexpr double TIME_SLACK = 1e-4;

/// A moment on a timeline. It is never reached in the step that set it, nor while its timeline stands still.
class Deadline {
public:
    Deadline() = default;
    Deadline(float seconds, Timeline timeline)
        : due(Time::Now(timeline) + seconds), setInFrame(Time::Frame()), timeline(timeline) {}

    bool IsReached() const {
        return Time::Frame() > setInFrame && Time::Delta(timeline) > 0 && Time::Now(timeline) >= due - TIME_SLACK;
    }
    void Postpone(float seconds) { due += seconds; }

private:
    double due = 0;
    std::int64_t setInFrame = 0;
    Timeline timeline = Timeline::Real;
};

} // namespace engine
