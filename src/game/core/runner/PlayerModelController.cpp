#include "game/core/runner/PlayerModelController.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(PlayerModelController);

void PlayerModelController::Bind(Binder& scene) {
    scene.Field("introModel", introModel);
    scene.Field("gamePlayModel", gamePlayModel);
}

void PlayerModelController::SetModel(bool intro) {
    // Out of sight but still active, so that its animation goes on.
    constexpr Vec3 UNDERGROUND{0, -10, 0};
    introModel->SetActive(intro);
    gamePlayModel->SetLocalPosition(intro ? UNDERGROUND : Vec3(0));
}

} // namespace game
