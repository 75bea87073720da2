#pragma once

#include "game/Engine.h"

namespace engine {
class ModelRenderer;
}

namespace game {

/// Turns a power-up's model, which is active only while the pickup is on the road.
class RotatePowerups : public Component {
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateMethod();

    /// Radians a second.
    float rotationSpeed = 2;
};

/// Turns its object about its own axes.
class RotateThis : public Component {
    void Bind(Binder& scene) override;
    void OnUpdate() override { GetObject().Rotate(rotationSpeed * Time::Delta()); }

    /// Degrees a second.
    Vec3 rotationSpeed{0, 60, 0};
};

/// Makes a shield throb: its strength swings between two bounds, at a new speed each way.
class ShieldRotator : public Component {
    void Bind(Binder& scene) override;
    void OnStart() override;
    void OnUpdate() override;

    void RandomizeSpeed();

    Ref<engine::ModelRenderer> renderer;
    float topStr = 2;
    float botStr = 0.5f;
    float minSpeed = 2;
    float maxSpeed = 4;
    float speed = 0;
    float timeGoes = 0;
    bool timeGoesUp = true;
};

} // namespace game
