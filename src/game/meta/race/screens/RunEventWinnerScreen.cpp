/*
 * Shows the race result and takes a winner from claim to payment. Enable sets up the verdict; a
 * loser's race is claimed there at once, while a winner presses the claim button and waits for the
 * reply. The reply resets the race and draws a prize, which stays in _rewardType until
 * PayDrawnReward credits it on collect, on pause or on Disable. That method empties _rewardType
 * first, so whichever comes first pays and the others do nothing.
 */
#include "game/meta/race/screens/RunEventWinnerScreen.h"

#include "engine/base/Random.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/RunEventModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEventPanel.h"
#include "game/meta/race/screens/RunEventPlayerProfile.h"
#include "game/meta/race/screens/RunEventScreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(RunEventWinnerScreen);

namespace {

// Ties an amount in the race's prizes to the profile counter that it raises, both as member
// pointers, so that one index picks the pair.
struct Prize {
    int RunEventReward::*amount;
    int UserData::*counter;
};

/// In the order of `RunEventWinnerScreen::Reward`.
constexpr std::array<Prize, 4> PRIZES{{{&RunEventReward::coin, &UserData::coinCount},
                                       {&RunEventReward::feathers, &UserData::FeatherCount},
                                       {&RunEventReward::carpet, &UserData::carpetCount},
                                       {&RunEventReward::headstart, &UserData::headStartCount}}};

RunEventManager& Race() {
    return *RunEventManager::GetInstance();
}

} // namespace

void RunEventWinnerScreen::Bind(Binder& scene) {
    using engine::ui::BindClick;
    EventChildScreen::Bind(scene);
    scene.RequiredValue("mainSprites", mainSprites);
    scene.RequiredValue("smallSprites", smallSprites);
    scene.Field("resultPanel", resultPanel);
    scene.Field("rewardPanel", rewardPanel);
    scene.Field("mainRewardImg", mainRewardImg);
    scene.Field("smallRewardImg", smallRewardImg);
    scene.Field("verdictText", verdictText);
    scene.Field("countText", countText);
    scene.Field("winnerProfile", winnerProfile);
    claimButton = BindClick(scene, "claimButton", {this, &RunEventWinnerScreen::OnClaimClick});
    closeBtn = BindClick(scene, "raceAgainBtn", {this, &RunEventWinnerScreen::OnBackKeyPressed})->GetObject();
    BindClick(scene, "collectBtn", {this, &RunEventWinnerScreen::OnCollectClick});
}

void RunEventWinnerScreen::Enable(Component& parentPanel) {
    EventChildScreen::Enable(parentPanel);
    const RunEventDetails& details = Race().eventDetails;
    _isLocalPlayerWinner = details.IsUserWinner();

    // The card goes by who leads, while the verdict, the buttons and the lock go by IsUserWinner.
    if (details.IsUserLeading())
        winnerProfile->SetOwnInfo(details.user);
    else
        winnerProfile->SetInfo(details.opponent);
    verdictText->SetKey(_isLocalPlayerWinner ? "RACE_WON" : "RACE_LOST");
    resultPanel->SetActive(true);
    rewardPanel->SetActive(false);
    claimButton->GetObject().SetActive(_isLocalPlayerWinner);
    // If the screen is enabled again while a claim is unanswered, the button stays off and no
    // second request goes out.
    claimButton->SetInteractable(!isClaiming);
    closeBtn->SetActive(!_isLocalPlayerWinner);
    Parent<RunEventPanel>()->Screen()->SetClosable(!_isLocalPlayerWinner);

    // This is how the server learns that a loser is free for another race.
    if (!_isLocalPlayerWinner)
        RunEventModule::ClaimReward(details.matchId);
    AnalyticManager::ReportAction(AnalyticParameterName::RaceTotalRunInTimeLimit, details.totalRun, details.matchId);
}

void RunEventWinnerScreen::Disable() {
    EventChildScreen::Disable();
    // The lock that Enable sets for a winner sits on the RunEventScreen around this one, so it
    // must be lifted here or it would outlast this screen.
    Parent<RunEventPanel>()->Screen()->SetClosable(true);
    PayDrawnReward();
    if (!_isLocalPlayerWinner)
        Race().ResetRace();
}

void RunEventWinnerScreen::OnBackKeyPressed() {
    // A winner can't leave this way and has to claim. The raceAgainBtn click arrives here too,
    // which is why the button sound is played below.
    if (_isLocalPlayerWinner)
        return;
    AudioManager::PlayButtonSound();
    OnClosePanel();
}

void RunEventWinnerScreen::OnApplicationPause(bool paused) {
    // The race is gone already, so the prize must not depend on the player's coming back.
    if (paused)
        PayDrawnReward();
}

void RunEventWinnerScreen::OnClaimClick() {
    Log::Print("[RunEvent] ::: claimClick");
    AudioManager::PlayButtonSound();
    isClaiming = true;
    claimButton->SetInteractable(false);
    // The handlers are in place before the request goes out, so that even an immediate reply finds
    // them.
    AwaitReply(RunEventModule::onClaimSuccess, RunEventModule::onClaimFailure,
               {this, [this](const ResponseMessage&) { OnClaimAnswered(true); }},
               {this, [this](const ResponseMessage&) { OnClaimAnswered(false); }});
    RunEventModule::ClaimReward(Race().eventDetails.matchId);
}

void RunEventWinnerScreen::OnClaimAnswered(bool success) {
    Log::Print("[RunEvent] ::: {}", success ? "claimed" : "claim Failed");
    isClaiming = false;
    Race().ResetRace();

    // The drawn index, 0 to 3, serves PRIZES, Reward and both sprite lists, so all of them must
    // keep one order. A 2 gives Reward::Carpet, the carpet amount, carpetCount and the third
    // sprite of each list.
    const int drawn = engine::Random::Range(0, static_cast<int>(PRIZES.size()));
    _rewardType = static_cast<Reward>(drawn);
    _rewardCount = Race().Prizes().*PRIZES.at(drawn).amount;
    // When the screen is no longer running there is no collect click to wait for, so the prize is
    // paid now.
    if (!IsRunning())
        return PayDrawnReward();
    countText->SetText(CountText(_rewardCount));
    mainRewardImg->SetSprite(mainSprites.at(drawn));
    smallRewardImg->SetSprite(smallSprites.at(drawn));
    resultPanel->SetActive(false);
    rewardPanel->SetActive(true);
}

void RunEventWinnerScreen::OnCollectClick() {
    AudioManager::Play(&AudioManager::rewardCollect);
    PayDrawnReward();
    OnClosePanel();
}

void RunEventWinnerScreen::PayDrawnReward() {
    if (!_rewardType)
        return;
    // The draw is cleared before the credit, so a pause followed by a collect click pays once.
    const Prize& prize = PRIZES.at(static_cast<int>(*std::exchange(_rewardType, {})));
    engine::AddSaturating(UserDetail::Profile().*prize.counter, _rewardCount);
    // The profile and the race progress are both saved before listeners hear that the item counts
    // have changed.
    UserDetail::GetInstance()->Save();
    Race().DataController().SaveProgress();
    EventConstants::ItemsModified.Broadcast();
}

void RunEventWinnerScreen::OnClosePanel() {
    // Cleared first, so that a Disable that follows resets the race as it does for a loser.
    _isLocalPlayerWinner = false;
    Race().ShowEventPanel();
}

} // namespace game
