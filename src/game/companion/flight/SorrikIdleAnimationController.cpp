#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/shop/vip/SubscriptionController.h"

namespace game {

/// The bird in the cage, who flies off when the runner knocks it over.
class SorrikIdleAnimationController : public Component {
    static constexpr std::string_view IS_PUSHED = "IsPushed";
    static constexpr float TAKE_OFF_DELAY = 0.25f;
    static constexpr float FLIGHT_TIME = 1.5f;

    void Bind(Binder& scene) override {
        scene.Sibling(animator);
        scene.Field("targetTransform", targetTransform);
        scene.Field("initialTransfrom", initialTransfrom);
        scene.RequiredValue("normalModel", normalModel);
        scene.RequiredValue("goldenModel", goldenModel);
    }

    void OnEnable() override {
        PlayerController::OnPlayerReachCage.Add({this, &SorrikIdleAnimationController::FlySorrik});
        GameController::ResetGameDetail.Add({this, &SorrikIdleAnimationController::Reset});
        SubscriptionController::onSubscribedPackPurchased.Add({this, &SorrikIdleAnimationController::ShowTier});
        UserDetail::onUserDetailGet.Add({this, &SorrikIdleAnimationController::ShowTier});
        Reset();
    }

    void OnDisable() override {
        PlayerController::OnPlayerReachCage.Remove({this, &SorrikIdleAnimationController::FlySorrik});
        GameController::ResetGameDetail.Remove({this, &SorrikIdleAnimationController::Reset});
        SubscriptionController::onSubscribedPackPurchased.Remove({this, &SorrikIdleAnimationController::ShowTier});
        UserDetail::onUserDetailGet.Remove({this, &SorrikIdleAnimationController::ShowTier});
    }

    void Reset() {
        engine::CancelCallsOf(*this);
        engine::tween::Cancel(GetObject());
        animator->SetBool(IS_PUSHED, false);
        GetObject().SetLocalPosition(initialTransfrom->LocalPosition());
        GetObject().SetLocalRotation(initialTransfrom->LocalRotation());
        ShowTier();
    }

    /// Diamond members have the golden bird, in the cage too.
    void ShowTier() {
        GetObject().Get<engine::ModelRenderer>()->SetModel(UserDetail::Profile().HasGoldenSorrik() ? goldenModel
                                                                                                   : normalModel);
    }

    void FlySorrik() { engine::CallAfter(TAKE_OFF_DELAY, {this, &SorrikIdleAnimationController::PlayFlyingAnimation}); }

    void PlayFlyingAnimation() {
        animator->SetBool(IS_PUSHED, true);
        engine::tween::Move(GetObject(), targetTransform->Position(), FLIGHT_TIME);
        GetObject().LookAt(targetTransform->Position());
    }

    Ref<engine::Animator> animator;
    Ref<Object> targetTransform, initialTransfrom;
    std::string normalModel, goldenModel;
};

REGISTER_COMPONENT(SorrikIdleAnimationController);

} // namespace game
