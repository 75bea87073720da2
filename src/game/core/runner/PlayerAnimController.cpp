/*
 * Indexes a model's animation states by class, so that the templates in the header can find them
 * by type.
 */
#include "game/core/runner/PlayerAnimController.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(PlayerAnimController);

void PlayerAnimController::Bind(Binder& scene) {
    scene.Sibling(animator);
}

void PlayerAnimController::OnCreate() {
    for (const Ref<BaseAnim>& state : GetObject().GetAll<BaseAnim>()) {
        // BaseAnim is polymorphic, so typeid gives the concrete class; of two states of one class,
        // the later replaces the earlier.
        const BaseAnim& component = *state;
        animStates[typeid(component)] = state;
    }
}

PlayerAnimController& PlayerAnimController::StartAnim(const Ref<BaseAnim>& state) {
    if (state)
        state->StartAnim();
    return *this;
}

PlayerAnimController& PlayerAnimController::Stop() {
    animator->Stop();
    return *this;
}

} // namespace game
