#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
class ParticleEffect;
} // namespace engine
namespace engine::ui {
class Image;
}

namespace game {

/// Offers particle effects to animation events and buttons, as `DustPlay`, `LevelStarPlay`, `RewardCollectPlay`,
/// `LandPlay` and `WinPlay`.
class HandleParticleEffect : public Component {
private:
    void Bind(Binder& scene) override;
};

/// Restarts the effect on `obj` every few seconds.
class HandleTempParticle : public Component {
public:
    void PlayINTwoMin();

private:
    void Bind(Binder& scene) override;
    void OnStart() override;

    Ref<Object> obj;
};

/// Removes itself, and only itself, a second after it starts.
class DestroyParticles : public Component {
private:
    void OnStart() override;
};

/// A banner that bursts into confetti when its animation ends.
class ResultScreenAnimation : public Component {
public:
    void Play();
    void AnimationEnds();
    void PlayExplosion();

private:
    void Bind(Binder& scene) override;
    void OnDisable() override { StopBanner(); }
    void StopBanner();

    Ref<engine::ParticleEffect> explosion, fallingDown;
    Ref<engine::Animator> animator;
    Ref<engine::ui::Image> image;
};

} // namespace game
