#pragma once

#include "game/Engine.h"

#include <array>

namespace game {

/// One coin that flies along a cubic curve and then hides.
class BazierPathFollower : public Component {
public:
    /// Shows the coin at the start of its route, where it waits for `initialDelay`.
    void EnableObject();

    /// The share of the curve that it covers in a second of game time.
    float speedModifier = 1;
    /// In real time.
    float initialDelay = 0;
    /// The curve's control points, in world space: it starts at the first and ends at the last.
    std::array<Vec2, 4> route{};

private:
    void OnDisable() override { GetObject().SetActive(false); }
    Routine Fly();
};

} // namespace game
