/*
 * Presents a special reward and claims it when the player closes the screen. The caller fills in
 * the texts with InitializeData and opens the screen with ShowNotification; Close then sends the
 * claim, and its answer credits the coins and runs the caller's action. The loading screen covers
 * the time between claim and answer.
 */
#include "game/shop/screens/SpecialRewardScreen.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/RewardsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(SpecialRewardScreen);

void SpecialRewardScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("titleText", titleText);
    scene.Field("descriptionText", descriptionText);
    scene.Field("buttonText", buttonText);
    scene.Field("coinText", coinText);
    scene.Operation("OnShopClick", OnShopClick);
}

void SpecialRewardScreen::InitializeData(std::string_view title, std::string_view description,
                                         std::string_view buttonContent, int rewardCoins) {
    titleText->SetText(title);
    descriptionText->SetText(description);
    buttonText->SetText(buttonContent);
    coinText->SetText(CountText(rewardCoins));
}

void SpecialRewardScreen::ShowNotification(Action onClose) {
    onCloseAction = std::move(onClose);
    isUnclaimed = true;
    ScreenFactory::Instance()->Activate(*this);
}

void SpecialRewardScreen::Close() {
    ScreenBase::Deactivate();
    // Reading and clearing the flag together sends one claim per ShowNotification, even if Close
    // is called again.
    if (!std::exchange(isUnclaimed, false))
        return;
    LoadingScreen::Show();
    // The handlers are in place before the claim is sent, so an answer cannot arrive unheard. A
    // failure counts as 0 coins and takes the same path, which still hides the loading screen and
    // lets the caller go on.
    AwaitReply(RewardsModule::onClaimSpecialRewardSuccess, RewardsModule::onClaimSpecialRewardFailure,
               {this, [this](const UserdetailResponse& reply) { OnClaimAnswered(reply.total_coins); }},
               {this, [this](const UserdetailResponse&) { OnClaimAnswered(0); }});
    RewardsModule::ClaimSpecialReward();
}

void SpecialRewardScreen::OnClaimAnswered(int coins) {
    LoadingScreen::Hide();
    engine::AddSaturating(UserDetail::Profile().coinCount, coins);
    EventConstants::ItemsModified.Broadcast();
    // The member is emptied before the action runs. The action may thus call ShowNotification
    // again without its new action being wiped afterwards.
    std::exchange(onCloseAction, {})();
}

void SpecialRewardScreen::OnShopClick() {
    // Passes no callback, and neither closes this screen nor touches the pending claim.
    PurchaseController::Instance()->PurchaseConsumableProduct(Products::SPECIAL_COIN_OFFER, nullptr,
                                                              IapTriggerPoint::DynamicIapPopup);
}

} // namespace game
