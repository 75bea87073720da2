#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikPlumage.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

/// The bird in the cage, who flies off when the runner knocks it over. Once fed he sits on the runner's arm instead,
/// and the cage stands empty.
class SorrikIdleAnimationController : public Component {
    static constexpr std::string_view IS_PUSHED = "IsPushed";
    static constexpr float TAKE_OFF_DELAY = 0.25f;
    static constexpr float FLIGHT_TIME = 1.5f;

    void Bind(Binder& scene) override {
        scene.Sibling(animator);
        scene.Sibling(renderer);
        plumage.Bind(scene);
        scene.Field("targetTransform", targetTransform);
        scene.Field("initialTransfrom", initialTransfrom);
    }

    void OnEnable() override {
        PlayerController::OnPlayerReachCage.Add({this, &SorrikIdleAnimationController::FlySorrik});
        GameController::ResetGameDetail.Add({this, &SorrikIdleAnimationController::Reset});
        Reset();
    }

    void OnDisable() override {
        PlayerController::OnPlayerReachCage.Remove({this, &SorrikIdleAnimationController::FlySorrik});
        GameController::ResetGameDetail.Remove({this, &SorrikIdleAnimationController::Reset});
    }

    void OnUpdate() override {
        // Reading the feeding time parses a date: not worth a step of the run, which leaves the cage behind at once.
        if (GameController::IsInState(GameState::Playing))
            return;
        UserData& profile = UserDetail::Profile();
        renderer->SetEnabled(!profile.IsSorrikActive());
        plumage.Show(*renderer, profile.HasGoldenSorrik());
    }

    void Reset() {
        engine::CancelCallsOf(*this);
        engine::tween::Cancel(GetObject());
        animator->SetBool(IS_PUSHED, false);
        GetObject().SetLocalPosition(initialTransfrom->LocalPosition());
        GetObject().SetLocalRotation(initialTransfrom->LocalRotation());
    }

    void FlySorrik() { engine::CallAfter(TAKE_OFF_DELAY, {this, &SorrikIdleAnimationController::PlayFlyingAnimation}); }

    void PlayFlyingAnimation() {
        animator->SetBool(IS_PUSHED, true);
        engine::tween::Move(GetObject(), targetTransform->Position(), FLIGHT_TIME);
        GetObject().LookAt(targetTransform->Position());
    }

    Ref<engine::Animator> animator;
    Ref<engine::ModelRenderer> renderer;
    Ref<Object> targetTransform, initialTransfrom;
    SorrikPlumage plumage;
};

REGISTER_COMPONENT(SorrikIdleAnimationController);

} // namespace game
