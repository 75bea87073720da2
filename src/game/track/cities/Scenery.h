#pragma once

// Small behaviours for the decoration of a city.

#include "game/Engine.h"

namespace engine {
class ModelRenderer;
} // namespace engine

namespace game {

/// Lowers the skyline while the menu is up.
class SkyboxPositionManager : public Component {
    void OnEnable() override;
    void OnDisable() override;

    void UpdateSkyboxPosition();
};

/// Walks a figure along two legs of a path, again and again.
class PeoplePositionController : public Component {
    void Bind(Binder& scene) override;
    void OnEnable() override { StartRoutine(Walk()); }
    void OnDisable() override;

    Routine Walk();
    Routine MoveTo(Vec3 place, float duration);

    Vec3 initFrom{0}, initTo{0}, targetTo{0};
    float startDelay = 0;
    float initialMoveDuration = 1;
    float finalMoveDuration = 1;
};

/// A bystander's shadow, which is hidden from the start of a run until the menu is back.
class PeopleShadowController : public Component {
    void OnCreate() override;

    void DisableShadow() { GetObject().SetActive(false); }
    void EnableShadow();
};

/// Sways its object as in a wind that rises and drops.
class Tilt : public Component {
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    float speed = 1;
};

/// Scrolls the texture of a fountain's water.
class FountainAnimation : public Component {
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    Ref<engine::ModelRenderer> water;
    /// Textures a second.
    float animSpeed = 1;
};

/// The pictures that a piece of scenery has for day and for night.
struct DayNightMaterialSwitcher {
    std::vector<Ref<engine::ModelRenderer>> currentMaterial;
    std::string dayTexture, nightTexture;
};

} // namespace game
