#pragma once

#include "game/Engine.h"

namespace game {

/// Makes its widget act out a gesture over and over, in real time since the game is frozen meanwhile: a swipe along
/// `stroke`, or a double tap when there is none.
class GestureHint : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override { elapsed = 0; }
    void OnUpdate() override;

    Vec2 stroke{0};
    float elapsed = 0;
};

} // namespace game
