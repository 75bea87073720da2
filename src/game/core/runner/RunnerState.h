#pragma once

// The pieces of the runner's state, each with its values at the start of a run.

#include "game/Engine.h"
#include "game/core/runner/PlayerLane.h"

namespace game::runner {

/// A gradual return to the speed that a stumble or a death took away.
struct SpeedRecovery {
    static constexpr float DURATION = 8;

    bool isRunning = false;
    double startTime = 0;
    float startSpeed = 0;
    float endSpeed = 0;

    void Start(float from, float to) { *this = {true, Time::Now(), from, to}; }
    float Progress() const { return static_cast<float>(Time::Now() - startTime) / DURATION; }
};

struct Lanes {
    PlayerLane current = PlayerLane::Middle;
    PlayerLane previous = PlayerLane::Middle;
    /// Not before the first swipe, or the opening would be pulled towards the middle lane.
    bool canSwitch = false;

    float TargetX() const { return LaneX(current); }
};

struct Jump {
    enum class Arc { Normal, Super };
    /// Super jumps and jumps off a roof are animated in three clips.
    enum class Phase { Unsplit, Start, Middle, End };

    bool isUnderWay = false;
    bool isPending = false;
    /// A swipe down in the air is bringing the runner down.
    bool isForcedLanding = false;
    Arc arc = Arc::Normal;
    Phase phase = Phase::Unsplit;
    float startY = 0;
    float clock = 0;

    bool IsFromRoof() const { return startY >= 2.5f; }
    /// For contacts with the ground, which must not cancel a take-off.
    void EndOnceAirborne() {
        if (clock > 0.1f)
            isUnderWay = false;
    }
};

struct Roll {
    /// From 1 down to 0.
    float timer = 0;
    bool isPending = false;
    bool isAskedInAir = false;

    bool IsUnderWay() const { return timer > 0; }
};

struct Stumbling {
    /// From 1 down to 0, shaking the camera. It starts full, for the jolt of the opening.
    float timer = 1;
    /// For a moment after a stumble, nothing can cause another.
    bool isGuarded = false;
    float guardTime = 0;
};

/// The timed descent that stands in for gravity.
struct Glide {
    bool isUnderWay = false;
    /// Set by meeting a ramp, which moves the destination.
    bool mustRestart = false;
    float startY = 0;
    double startTime = 0;
    float duration = 0;

    float Progress() const { return static_cast<float>(Time::Now() - startTime) / duration; }
};

/// What the runner stands on, or in.
struct Footing {
    bool isGrounded = false;
    Vec3 normal = engine::UP;
    /// Of the ground straight below, however far down.
    float distance = 0;
    bool isOverRoad = false;
    bool isAboveBus = false;
    bool isAboveCar = false;
    bool isInsideSpeedBump = false;
    bool canPlayLanding = true;
};

struct Opening {
    enum class Stage { Push, Road, Turn, Over };

    Stage stage = Stage::Push;
    bool hasStageBegun = false;
    Vec3 previousPosition{0};
};

struct Death {
    double time = 0;
    float timeLeft = 0;
    float hitZ = 0;
    /// What a revive recovers to.
    float speed = 0;
    int contacts = 0;
};

/// A power-up that lasts for a while.
struct TimedEffect {
    bool isActive = false;
    double startTime = 0;
    float length = 0;

    void Start(float seconds) { *this = {true, Time::Now(), seconds}; }
    float TimeLeft() const { return length - static_cast<float>(Time::Now() - startTime); }
};

} // namespace game::runner
