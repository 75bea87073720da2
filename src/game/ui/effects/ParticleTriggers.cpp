/*
 * Plays, restarts and clears away effects for the scene. HandleParticleEffect turns each row of a
 * table into an operation. The result banner is a chain: Play shows the image and starts the
 * animation, AnimationEnds hides it and plays the first effect, and PlayExplosion plays the second
 * after a delay. AnimationEnds is not called from here but offered as an operation, so the chain
 * goes on only when something invokes it.
 */
#include "game/ui/effects/ParticleTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/core/common/Log.h"

namespace game {
namespace {

constexpr float FIRST_RESTART = 2, RESTART_INTERVAL = 5;
constexpr float REMOVAL_DELAY = 1;
constexpr float CONFETTI_DELAY = 1.2f;

constexpr std::pair<std::string_view, std::string_view> EFFECT_OPERATIONS[] = {
    {"dust", "DustPlay"}, {"levelComplete", "LevelStarPlay"}, {"rewardCollect", "RewardCollectPlay"},
    {"land", "LandPlay"}, {"winScreen", "WinPlay"},
};

} // namespace

REGISTER_COMPONENT(HandleParticleEffect);
REGISTER_COMPONENT(HandleTempParticle);
REGISTER_COMPONENT(DestroyParticles);
REGISTER_COMPONENT(ResultScreenAnimation);

void HandleParticleEffect::Bind(Binder& scene) {
    for (const auto& [id, operation] : EFFECT_OPERATIONS) {
        std::vector<Ref<engine::ParticleEffect>> effects;
        // An object may list just some of the effects. Each operation is offered all the same, and
        // with an empty list it plays nothing.
        scene.OptionalField(id, effects);
        // The lambda keeps its own copy of the list, because the local one ends with this pass of
        // the loop.
        scene.Operation(operation, {this, [effects] {
                                        for (const auto& effect : effects)
                                            effect->Play();
                                    }});
    }
}

void HandleTempParticle::Bind(Binder& scene) {
    scene.Field("obj", obj);
}

void HandleTempParticle::OnStart() {
    // Restarts come 2, 7, 12 and so on seconds after the start, whatever the method's name
    // suggests.
    engine::CallRepeating(FIRST_RESTART, RESTART_INTERVAL, {this, &HandleTempParticle::PlayINTwoMin});
}

void HandleTempParticle::PlayINTwoMin() {
    // The restart comes from switching off first, so the order of the two calls matters.
    obj->SetActive(false);
    obj->SetActive(true);
}

void DestroyParticles::OnStart() {
    engine::CallAfter(REMOVAL_DELAY, {this, &DestroyParticles::DestroyComponent});
}

void ResultScreenAnimation::Bind(Binder& scene) {
    scene.Field("explosion", explosion);
    scene.Field("fallingDown", fallingDown);
    scene.Field("animator", animator);
    scene.Sibling(image);
    scene.Operation("Play", {this, &ResultScreenAnimation::Play});
    scene.Operation("AnimationEnds", {this, &ResultScreenAnimation::AnimationEnds});
}

void ResultScreenAnimation::Play() {
    // StopBanner leaves the image disabled, so a second showing has to enable it again.
    image->SetEnabled(true);
    animator->SetTrigger("ResultAnimation");
    Log::Print("<color=green>called from</color>");
}

void ResultScreenAnimation::AnimationEnds() {
    StopBanner();
    explosion->Play();
    engine::CallAfter(CONFETTI_DELAY, {this, &ResultScreenAnimation::PlayExplosion});
}

void ResultScreenAnimation::PlayExplosion() {
    fallingDown->Play();
}

// Runs when the animation ends and also whenever the component is disabled, so neither reference
// is taken for granted.
void ResultScreenAnimation::StopBanner() {
    if (animator)
        animator->SetTrigger("ResultAnimationStop");
    if (image)
        image->SetEnabled(false);
}

} // namespace game
