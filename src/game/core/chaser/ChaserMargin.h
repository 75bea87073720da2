#pragma once

namespace game {

/// How far the chaser is behind, which is the run's second life. He creeps back while he is close, and drops back
/// quickly once he is out of reach.
class ChaserMargin {
public:
    void Advance(float deltaTime, bool runnerIsBoosting);
    /// Returns whether he catches the runner.
    bool Stumble();
    void FallBack();
    void ClearRightBehind() { rightBehind = false; }

    /// In road cells.
    float Distance() const { return distance; }
    bool IsRightBehind() const { return rightBehind; }

private:
    static constexpr float FULL_STEPS = 1.2f;
    static constexpr float START_DISTANCE = 0.4f;

    float steps = FULL_STEPS;
    float distance = START_DISTANCE;
    float stepsRate = 0.5f;
    float distanceRate = 0.8f;
    bool rightBehind = false;
};

} // namespace game
