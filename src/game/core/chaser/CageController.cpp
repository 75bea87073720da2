/*
 * Drives the cage's fall through one animator flag: the runner's arrival raises it, and Reset
 * lowers it and puts the cage back at its mark. Both handlers are attached only while the
 * component is enabled.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

/// The Sorrik's cage, which the runner knocks off its stand at the start of every run.
class CageController : public Component {
    static constexpr std::string_view IS_FALLING = "IsFalling";

    void Bind(Binder& scene) override {
        scene.Field("animator", animator);
        scene.Field("initialTransfrom", initialTransfrom);
    }

    void OnEnable() override {
        PlayerController::OnPlayerReachCage.Add({this, &CageController::PlayFallAnimation});
        GameController::ResetGameDetail.Add({this, &CageController::Reset});
        // A reset raised while this was disabled went unheard, so the cage is set up afresh here.
        Reset();
    }

    void OnDisable() override {
        PlayerController::OnPlayerReachCage.Remove({this, &CageController::PlayFallAnimation});
        GameController::ResetGameDetail.Remove({this, &CageController::Reset});
    }

    void PlayFallAnimation() { animator->SetBool(IS_FALLING, true); }

    void Reset() {
        animator->SetBool(IS_FALLING, false);
        // The animator's object is moved, which need not be the one that holds this component. The
        // pose is copied in local terms, so it matches the mark's place when both share a parent.
        Object& cage = animator->GetObject();
        cage.SetLocalPosition(initialTransfrom->LocalPosition());
        cage.SetLocalRotation(initialTransfrom->LocalRotation());
    }

    Ref<engine::Animator> animator;
    Ref<Object> initialTransfrom;
};

REGISTER_COMPONENT(CageController);

} // namespace game
