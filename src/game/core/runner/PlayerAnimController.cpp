#include "game/core/runner/PlayerAnimController.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(PlayerAnimController);

void PlayerAnimController::Bind(Binder& scene) {
    scene.Sibling(animator);
}

void PlayerAnimController::OnCreate() {
    for (const Ref<BaseAnim>& state : GetObject().GetAll<BaseAnim>()) {
        const BaseAnim& component = *state;
        animStates[typeid(component)] = state;
    }
}

PlayerAnimController& PlayerAnimController::Stop() {
    animator->Stop();
    return *this;
}

} // namespace game
