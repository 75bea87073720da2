/*
 * Converts between the three lanes and their x positions, -1.5, 0 and 1.5.
 */
#pragma once

namespace game {

enum class PlayerLane { Left, Middle, Right };

inline constexpr float LANE_WIDTH = 1.5f;

// Relies on the order of PlayerLane, with Middle as 1.
constexpr float LaneX(PlayerLane lane) {
    return static_cast<float>(static_cast<int>(lane) - 1) * LANE_WIDTH;
}

constexpr PlayerLane NearestLane(float x) {
    // Both borders belong to Middle: exactly 0.75 is not yet Right.
    if (x < -LANE_WIDTH / 2)
        return PlayerLane::Left;
    return x > LANE_WIDTH / 2 ? PlayerLane::Right : PlayerLane::Middle;
}

} // namespace game
