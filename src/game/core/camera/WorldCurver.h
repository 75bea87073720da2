#pragma once

#include "game/Engine.h"

namespace game {

/// Bends the world away from the main camera, so that the road comes over a horizon.
class WorldCurver : public Component {
public:
    float curveStrength = 0.01f;

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;
};

} // namespace game
