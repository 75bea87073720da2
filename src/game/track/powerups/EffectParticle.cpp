/*
 * Plays or stops all the particle effects on the object and below it with one flag, so that they
 * switch together.
 */
#include "game/track/powerups/EffectParticle.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(EffectParticle);

void EffectParticle::enable(bool emitting) {
    for (const auto& particles : GetObject().GetAllInChildren<engine::ParticleEffect>(true)) {
        if (emitting)
            particles->Play();
        else
            particles->Stop();
    }
}

} // namespace game
