#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class SorrikController;

/// Flies the bird during a help: in from behind, ahead of the runner, then up and away.
class SorrikAssistController : public Component {
public:
    void Activate();
    /// A help that has run its course leaves three drops.
    void Deactivate(bool shouldSetPowerups);
    // A carry holds the help, and its count-down too.
    void Pause();
    void Resume();

    void OnSorrikPowerUp(bool active);
    void PlayWindEffect(float duration);

    bool isSorrikAssistActive = false;

private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;
    void StopWindEffect();
    void DropPowerups();

    Ref<SorrikController> _sorrikController;
    Ref<engine::ParticleEffect> windEffect;
    bool _pause = false;
};

} // namespace game
