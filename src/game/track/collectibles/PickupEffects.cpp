/*
 * Fills four lists of particle effects from the scene and plays the one that a caller picks by
 * member pointer. Play finds the component beneath the current runner on each call, so nothing is
 * cached when the runner changes, and without a runner it does nothing.
 */
#include "game/track/collectibles/PickupEffects.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

REGISTER_COMPONENT(PickupEffects);

void PickupEffects::Bind(Binder& scene) {
    scene.Field("coinCollect", coinCollect);
    scene.Field("specialCollectableEffect", specialCollectableEffect);
    scene.Field("rewardCollect", rewardCollect);
    scene.Field("fireworkEffect", fireworkEffect);
}

void PickupEffects::Play(Effect PickupEffects::*effect) {
    const auto runner = GameController::Runner();
    if (!runner)
        return;
    for (const auto& particles : *runner->GetObject().GetInChildren<PickupEffects>(true).*effect)
        particles->Play();
}

} // namespace game
