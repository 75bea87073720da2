#pragma once

#include "game/Engine.h"

namespace game {

/// Spins its object about the world's vertical axis.
class Rotate : public Component {
private:
    void OnStart() override { angle = GetObject().EulerAngles(); }
    void OnUpdate() override;

    Vec3 angle{0};
};

/// Keeps its object facing one way, however its parent turns.
class LockRotation : public Component {
private:
    void Bind(Binder& scene) override;
    void OnUpdate() override { GetObject().SetEulerAngles(targetRotation); }

    Vec3 targetRotation{0};
};

} // namespace game
