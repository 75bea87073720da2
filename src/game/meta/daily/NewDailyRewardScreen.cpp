/*
 * Runs the login reward from its turn in the notification queue to the credited prize.
 * ShowNotification keeps the queue's close action and asks the server; OnDetails stores the reward
 * and shows it; Claim sends a second request and OnClaimed credits the prize. Paths that end early
 * go through GiveUp, or straight through Close when nothing was asked, so the completion callback
 * hears false and the queue can go on. The pet food face uses the same pop-up, and _isdailyReward
 * tells Claim which face is up.
 */
#include "game/meta/daily/NewDailyRewardScreen.h"

#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "game/backend/modules/RewardsModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/hud/result/ResultScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyTexts.h"
#include "game/meta/rewards/BaseReward.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(NewDailyRewardScreen);

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
constexpr float CLOSE_DELAY = 0.2f;
constexpr std::size_t PET_FOOD_ICON = 3;

bool IsHomeShowing() {
    return ScreenFactory::Instance()->GetScreen<MainMenuScreen>()->IsActive();
}

/// Empty when the reply holds a reward that can be shown now.
std::string_view WhyNotShown(const DailyRewardResponse& reply) {
    // Must come first: the type check below reads front(), which is undefined on an empty list.
    if (reply.daily_rewards.empty())
        return "<color=red> This reward is already claimed</color>";
    if (!IsHomeShowing())
        return "<color=red> GamePlayScreen is active!</color>";
    if (GameController::GetInstance()->IsAnyTutorialOn())
        return "<color=red> Tutorial is not completed yet!</color>";
    const DailyRewardType type = reply.daily_rewards.front().reward_type;
    // The range test relies on Coins and FlyingCarpet being the lowest and highest of the types
    // that Credit handles; a type added outside them is refused here.
    return type < DailyRewardType::Coins || type > DailyRewardType::FlyingCarpet ? "Unknown daily reward type" : "";
}

void Credit(const DailyReward& reward) {
    const int count = reward.reward_count;
    switch (reward.reward_type) {
        case DailyRewardType::Coins:
            CoinReward(count).Reward();
            AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount,
                                                  CoinIncreasedTriggerPoint::RewardScreen, count);
            break;
        case DailyRewardType::HeadStart: HeadStartReward(count).Reward(); break;
        case DailyRewardType::Feather: FeatherReward(count).Reward(); break;
        case DailyRewardType::FlyingCarpet: CarpetReward(count).Reward(); break;
    }
}

} // namespace

void NewDailyRewardScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("popUpObj", popUpObj);
    scene.Field("rewardHeading", rewardHeading);
    scene.Field("freeRewardHeading", freeRewardHeading);
    scene.Field("dayText", dayText);
    scene.Field("rewardCountText", rewardCountText);
    scene.Field("bottomMessage", bottomMessage);
    scene.Field("mainRewardIcon", mainRewardIcon);
    scene.Field("countRewardIcon", countRewardIcon);
    scene.RequiredValue("allMainRewardIconSprites", allMainRewardIconSprites);
    scene.RequiredValue("allCountRewardIconSprites", allCountRewardIconSprites);
    engine::ui::BindClick(scene, "collectBtn", {this, &NewDailyRewardScreen::Claim});
}

void NewDailyRewardScreen::OnEnable() {
    ResultScreen::onCompletetwoGameplaywithoutoSorrik.Add({this, &NewDailyRewardScreen::ShowPetFoodReward});
    EventConstants::AddNotification.Broadcast(*this, DAILY_REWARD_PRIORITY, false);
}

void NewDailyRewardScreen::OnDisable() {
    ResultScreen::onCompletetwoGameplaywithoutoSorrik.Remove({this, &NewDailyRewardScreen::ShowPetFoodReward});
}

void NewDailyRewardScreen::ShowNotification(Action onClose) {
    OnNotificationClose = std::move(onClose);
    const bool isReachable = InternetConnection::IsAvailable() && IsHomeShowing();
    if (!isReachable || !engine::Preferences::HasKey(GameConstants::PreferenceKey::UserId)) {
        Log::Print("{}", isReachable ? "No userId Available" : "No Internet");
        _onCompletionCallback(false);
        // Nothing has been shown yet, so Close is enough; Deactivate would also hide the pop-up
        // and the screen.
        return Close();
    }
    const auto onFailure = [this](const DailyRewardResponse&) {
        GiveUp("<color=red> DailyRewardGetDetailsFailed : </color>");
    };
    // The handlers are attached before the request goes out, so that a reply that comes at once
    // still finds them.
    AwaitReply(RewardsModule::onDailyRewardGetDetailsSuccess, RewardsModule::onDailyRewardGetDetailsFailure,
               {this, &NewDailyRewardScreen::OnDetails}, {this, onFailure});
    RewardsModule::DailyRewardGetDetails();
}

void NewDailyRewardScreen::Close() {
    // Emptying the member before the action runs means that a close action is run once, even if it
    // leads back to Close.
    std::exchange(OnNotificationClose, {})();
}

void NewDailyRewardScreen::Deactivate() {
    Log::Print("DailyRewardExit");
    popUpObj->SetActive(false);
    ScreenBase::Deactivate();
    Close();
}

void NewDailyRewardScreen::GiveUp(std::string_view reason) {
    Log::Print("{}", reason);
    _onCompletionCallback(false);
    Deactivate();
}

void NewDailyRewardScreen::OnDetails(const DailyRewardResponse& reply) {
    UIHandler::CheckTutorialPlayed();
    if (const std::string_view reason = WhyNotShown(reply); !reason.empty())
        return GiveUp(reason);
    // Kept for Claim and OnClaimed, which take the reward from here and not from the claim's
    // reply.
    m_currentReward = reply.daily_rewards.front();
    dayText->SetText(DailyTexts::Day(m_currentReward->day));
    // The icon lists start at zero, so a type with the value 2 shows icon 1.
    ShowFace(true, static_cast<std::size_t>(m_currentReward->reward_type) - 1, m_currentReward->reward_count);
    StartRoutine(CountDown());
}

void NewDailyRewardScreen::ShowPetFoodReward(int count) {
    ShowFace(false, PET_FOOD_ICON, count);
}

// Switches the headings and the bottom line both ways, since the same objects serve both faces.
// Icons are looked up with at(), which throws for an index past the end of a list.
void NewDailyRewardScreen::ShowFace(bool isDailyReward, std::size_t icon, int count) {
    _isdailyReward = isDailyReward;
    bottomMessage->GetObject().SetActive(isDailyReward);
    rewardHeading->SetActive(isDailyReward);
    freeRewardHeading->SetActive(!isDailyReward);
    rewardCountText->SetText(CountText(count));
    mainRewardIcon->SetSprite(allMainRewardIconSprites.at(icon));
    countRewardIcon->SetSprite(allCountRewardIconSprites.at(icon));
    popUpObj->SetActive(true);
    // Only now does the back key belong to it.
    ScreenFactory::Instance()->Activate(*this);
    AudioManager::Play(&AudioManager::rewardCollect);
}

Routine NewDailyRewardScreen::CountDown() {
    // Counts from the moment of showing, not from a server time: 86400 gives 24:00:00 first, and
    // zero is shown too before the loop ends.
    for (int seconds = SECONDS_PER_DAY; seconds >= 0; --seconds) {
        bottomMessage->SetText(DailyTexts::ComeBack(seconds, "GET_BIG_REWARD"));
        co_await engine::RealSeconds(1);
    }
}

void NewDailyRewardScreen::Claim() {
    // The collect button is bound once for both faces, so a press on the pet food face must not
    // send a claim.
    if (!_isdailyReward)
        return;
    if (!m_currentReward)
        return GiveUp("Daily reward data is not set!! deactivating the popUp");
    const auto onFailure = [this](const ClaimRewardResponse&) {
        LoadingScreen::Hide();
        GiveUp("<color=red> ClaimUpdateFailure : </color>");
    };
    // Both outcomes hide this again, the failure before GiveUp and the success in OnClaimed.
    LoadingScreen::Show();
    AwaitReply(RewardsModule::onClaimDailyRewardSuccess, RewardsModule::onClaimDailyRewardFailure,
               {this, [this](const ClaimRewardResponse&) { OnClaimed(); }}, {this, onFailure});
    RewardsModule::ClaimDailyReward();
}

void NewDailyRewardScreen::OnClaimed() {
    // Crediting comes before the event, the upload and the refresh, so that whatever reacts to
    // them finds the reward already added.
    Credit(m_currentReward.value());
    OnRewardCollected.Raise();
    UserDetailsModule::UploadUserData();
    EventConstants::ItemsModified.Broadcast();
    LoadingScreen::Hide();
    // The pop-up goes at once, but the callback and the queue's close action wait until
    // CLOSE_DELAY, 0.2 seconds, has passed.
    popUpObj->SetActive(false);
    const auto finish = [this] {
        _onCompletionCallback(true);
        Deactivate();
    };
    engine::CallAfter(CLOSE_DELAY, {this, finish});
}

} // namespace game
