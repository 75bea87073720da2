#pragma once

#include "game/Engine.h"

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
    /// Its first four children are the control points.
    Ref<Object> route;

private:
    void OnDisable() override { GetObject().SetActive(false); }
    Routine Fly();
};

} // namespace game
