/*
 * Feeds the Sorrik from a popup, or leads to the store when the feathers do not suffice. Each time
 * it is enabled it begins in the unfed look, without asking the profile. A successful click pays
 * through SorrikFeeding, switches to the awake look and starts a countdown that is local to the
 * popup.
 */
#include "game/companion/care/SorrikActivatePopup.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/care/SorrikView.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(SorrikActivatePopup);

void SorrikActivatePopup::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    useBtn = engine::ui::BindClick(scene, "useBtn", {this, &SorrikActivatePopup::OnUseBtnClick})->GetObject();
    engine::ui::BindClick(scene, "bgBtn", {this, &SorrikActivatePopup::Close});
    scene.Field("timerPanel", timerPanel);
    scene.Field("timerFiller", timerFiller);
    scene.Field("timerTxt", timerTxt);
    scene.Field("sorrikMsg", sorrikMsg);
    scene.Field("sorrikFoodCount", sorrikFoodCount);
    scene.Field("skeletonGraphic", skeletonGraphic);
}

void SorrikActivatePopup::OnUseBtnClick() {
    if (!SorrikFeeding::CanAfford()) {
        Close();
        ScreenFactory::Instance()->Activate<StoreScreen>();
        return;
    }
    AudioManager::Instance()->PlayActivateSorrikSound();
    // Must precede OnSorrikActivate, which prints the feather count and would otherwise show it as
    // it was before the price was taken.
    SorrikFeeding::Feed();
    OnSorrikActivate(true);
    OnFeedPetAction.Raise();
    // The constant is turned into seconds here: a value of 30 would give 1800 and a first text of
    // 30:00.
    StartRoutine(StartCountdown(GameConstants::SORRIK_ACTIVE_TIME * 60));
    AnalyticManager::ReportButton(AnalyticParameterName::Home_Screen, AnalyticParameterName::HomeScreen_Sorrik_button);
}

void SorrikActivatePopup::Close() {
    ScreenFactory::Instance()->Deactivate(*this);
}

void SorrikActivatePopup::OnSorrikActivate(bool state) {
    // With the button hidden after a feeding, each opening allows one feeding, until OnEnable
    // shows it again.
    useBtn->SetActive(!state);
    timerPanel->SetActive(state);
    skeletonGraphic->SetAwake(state);
    sorrikMsg->SetKey(state ? "SORRIK_IS_ACTIVE_MSG" : "FEED_YOUR_SORRIK_MSG");
    sorrikFoodCount->SetText(CountText(UserDetail::Profile().FeatherCount));
}

Routine SorrikActivatePopup::StartCountdown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        timerTxt->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        // The share of the full duration that remains: 450 of 1800 seconds fill a quarter and read
        // 07:30.
        timerFiller->SetFillAmount(static_cast<float>(left) / static_cast<float>(seconds));
        co_await engine::Seconds(1);
    }
}

} // namespace game
