#include "game/meta/daily/DailyRewardCompletePnael.h"

#include "game/hud/result/ResultScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Counts.h"
#include "game/ui/transitions/ScreenTransitions.h"

namespace game {

REGISTER_COMPONENT(DailyRewardCompletePnael);

namespace {

constexpr int COIN_REWARD = 1;
constexpr float CLOSE_DELAY = 2;

} // namespace

void DailyRewardCompletePnael::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("coinPanel", coins.panel);
    scene.Field("coins", coins.icons);
    scene.Field("headStartPanel", headStart.panel);
    scene.Field("headStart", headStart.icons);
    scene.Field("rewardImage", rewardImage);
    scene.RequiredValue("rewarSprite", rewarSprite);
    scene.Field("rewardCountText", rewardCountText);
    scene.Field("claimBtn", claimBtn);
    scene.Field("noInternetPanel", noInternetPanel);
}

void DailyRewardCompletePnael::OnEnable() {
    claimBtn->SetInteractable(true);
    StartRoutine(WatchConnection());
}

Routine DailyRewardCompletePnael::WatchConnection() {
    while (true) {
        noInternetPanel->SetActive(!InternetConnection::IsAvailable());
        co_await engine::RealSeconds(1);
    }
}

void DailyRewardCompletePnael::SetDetail(int rewardType, int rewardCount, int /*rewardId*/) {
    rewardImage->SetSprite(rewarSprite.at(rewardType == COIN_REWARD ? 0 : 1));
    rewardCountText->SetText(CountText(rewardCount));
    claimBtn->SetInteractable(true);
}

void DailyRewardCompletePnael::DeactivateScreen() {
    if (ScreenFactory::Instance()->GetScreen<ResultScreen>()->IsActive() || !InternetConnection::IsAvailable())
        Deactivate();
}

Routine DailyRewardCompletePnael::CloseSoon() {
    co_await engine::RealSeconds(CLOSE_DELAY);
    Deactivate();
}

void DailyRewardCompletePnael::FlyIn::Reset() const {
    for (const Ref<ScreenTransitions>& icon : icons)
        icon->ResetAnimation();
    panel->SetActive(false);
}

} // namespace game
