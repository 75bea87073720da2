#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleEffect;
}

namespace game {

/// The sparkles that the runner carries, one for each kind of thing it picks up.
class PickupEffects : public Component {
public:
    using Effect = std::vector<Ref<engine::ParticleEffect>>;

    /// On the present runner: `PickupEffects::Play(&PickupEffects::coinCollect)`.
    static void Play(Effect PickupEffects::*effect);

    Effect coinCollect, specialCollectableEffect, rewardCollect, fireworkEffect;

private:
    void Bind(Binder& scene) override;
};

} // namespace game
