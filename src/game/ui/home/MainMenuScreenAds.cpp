/*
 * Runs the rewarded ad on the home screen, from finding out whether one may be watched to showing
 * the reward. A connection watch asks for the status and lights or dims the buttons. A click asks
 * again, plays the ad if allowed, and claims the reward with a second kind of request to the same
 * module. While this goes on, the loading screen and the InAds state are up, and LeaveAd takes
 * both down.
 */
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/RewardsModule.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

namespace {

namespace Name = AnalyticParameterName;

constexpr float CONNECTION_CHECK_SECONDS = 2;
constexpr float UNAVAILABLE_OPACITY = 0.4f;

void RequestAdStatus(int type, Callback<const RewardAdResponse&> onSuccess, Action onFailure) {
    // The reply handlers are set up before the request goes out, so that even an immediate reply
    // finds them.
    AwaitReply(RewardsModule::onGetRewardAdStatusSuccess, RewardsModule::onGetRewardAdStatusFailure, onSuccess,
               Callback<const RewardAdResponse&>::Unowned([onFailure](const RewardAdResponse& reply) {
                   Log::Print("<color=red> RestApiMethods.getInstance.GetRewardAdStatus failed : </color>{}",
                              reply.infoMessage);
                   onFailure();
               }));
    RewardsModule::GetRewardAdStatus(type);
}

} // namespace

void MainMenuScreen::BindAds(Binder& scene) {
    rewardAdBtn = engine::ui::BindClick(scene, "rewardAdBtn", {this, &MainMenuScreen::OnRewardAdBtnClick});
    adBtn = engine::ui::BindClick(scene, "adBtn", {this, &MainMenuScreen::OnRewardAdBtnClick});
    // The same scene entry is read a second time, now for its group, which carries the opacity.
    scene.Field("rewardAdBtn", rewardAdOpacity);
}

Routine MainMenuScreen::WatchConnection() {
    std::optional<bool> wasOnline;
    while (true) {
        const bool online = InternetConnection::IsAvailable();
        // An empty optional differs from both values, so the first pass always refreshes the
        // buttons. After that only a change does: online to online does nothing, online to offline
        // calls it again.
        if (std::exchange(wasOnline, online) != online)
            SetRewardAdBtn();
        co_await engine::Seconds(CONNECTION_CHECK_SECONDS);
    }
}

void MainMenuScreen::SetRewardAdBtn() {
    // The buttons stay off until a reply allows them, so an old permission does not outlast a lost
    // connection.
    DisableAdsBtn();
    if (InternetConnection::IsAvailable())
        AskAdStatus({this, &MainMenuScreen::MakeInteractableAdBtn}, {});
}

void MainMenuScreen::AskAdStatus(Action mayWatch, Action mayNot) {
    const Action refuse{this, [this, mayNot] {
                            DisableAdsBtn();
                            mayNot();
                        }};
    const auto onReply = [this, mayWatch, refuse](const RewardAdResponse& reply) {
        const Action lightUp{this, &MainMenuScreen::MakeInteractableAdBtn};
        // An earlier refusal may still have its timer running. If that one had 30 left and this
        // reply says 90, the button would light up 60 too early.
        engine::CancelCall(lightUp);
        if (reply.can_watch_ad)
            return mayWatch();
        refuse();
        engine::CallAfter(static_cast<float>(reply.remaining_time), lightUp);
    };
    RequestAdStatus(RewardsModule::ASK_AD_STATUS, {this, onReply}, refuse);
}

// The reward button stays visible but dimmed when there is no ad, while adBtn disappears
// altogether.
void MainMenuScreen::ShowAdButton(bool available) {
    rewardAdBtn->SetInteractable(available);
    rewardAdOpacity->SetAlpha(available ? 1 : UNAVAILABLE_OPACITY);
    adBtn->GetObject().SetActive(available);
}

void MainMenuScreen::OnRewardAdBtnClick() {
    AnalyticManager::ReportButton(Name::Home_Screen, Name::Ad_Reward_button);
    // Leaves before InAds is raised, so there is nothing to take back.
    if (!InternetConnection::IsAvailable())
        return DisableAdsBtn();
    EventConstants::InAds.Broadcast(true);
    EventConstants::AdTap.Broadcast();
    LoadingScreen::Show();
    // The button may have been lit by a timer or an older reply, so the status is asked again.
    // From here on each outcome must pass through LeaveAd, or the loading screen would stay up.
    AskAdStatus({this, &MainMenuScreen::PlayAd}, {this, &MainMenuScreen::LeaveAd});
}

void MainMenuScreen::PlayAd() {
    SorrikAdManager::Instance()->ShowRewardReviveAds({this, [this](ReviveType) { OnRewardAdSuccess(); }},
                                                     {this, &MainMenuScreen::OnRewardAdFailure});
}

void MainMenuScreen::LeaveAd() {
    LoadingScreen::Hide();
    EventConstants::InAds.Broadcast(false);
    DisableAdsBtn();
}

void MainMenuScreen::OnRewardAdSuccess() {
    // Clears the loading screen and the InAds state first, so the claim runs in the background.
    LeaveAd();
    EventConstants::AdComplete.Broadcast();
    RequestAdStatus(RewardsModule::CLAIM_AD_REWARD, {this, &MainMenuScreen::ShowAdReward}, {});
    AnalyticManager::Report(Name::REWARD_AD, "1");
}

void MainMenuScreen::OnRewardAdFailure() {
    Log::Print("[MainMenu] ::: Reward ad failed");
    LeaveAd();
}

void MainMenuScreen::ShowAdReward(const RewardAdResponse& reward) {
    Log::Print("<color=red>rewardAdResponse.reward_type : {}", engine::EnumName(reward.reward_type));
    UIHandler::Instance()->rewardScreen->SetUpAdRewardScreen(reward, {this, &MainMenuScreen::OnCoinCountChange});
}

// Goes straight to the reward display with four feathers, so no status is asked and nothing is
// claimed.
void MainMenuScreen::Demo() {
    RewardAdResponse sample;
    sample.can_watch_ad = true;
    sample.reward_type = WatchAdRewardType::Feather;
    sample.reward_count = 4;
    ShowAdReward(sample);
}

} // namespace game
