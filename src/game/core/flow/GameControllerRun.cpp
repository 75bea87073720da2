/*
 * Keeps the books of a run, from the tap that starts it to the transfer into the profile.
 * PrepareRun clears the counters, switches to Playing and later starts the clock; from then on
 * events for coins, power-ups, swipes and revives raise the counts. UpdateScore works in each step
 * of play and feeds the score, the HUD and the achievements. At the end TransferRunToProfile
 * stores what is pending and books the play time, which a flag limits to once per run.
 */
#include "game/core/flow/GameController.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/track/coins/CoinController.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/ui/popups/ToastMessageController.h"
#include "game/ui/text/Counts.h"

namespace game {

namespace {
// Counted from the tap, play begins after 0.8 seconds, and the clock and the tutorial after 0.8 +
// 2 = 2.8 seconds.
constexpr float OPENING_DELAY = 0.8f;
constexpr float TUTORIAL_DELAY = 2;
constexpr float HEAD_START_OFFER_DELAY = 1;
} // namespace

// Called once, from OnCreate; a second call would count each coin and swipe twice.
void GameController::ListenToRun() {
    CoinController::CoinEvent.Add({this, [this](auto&&...) { CoinEvent(); }});
    PowerupsController::PowerupEvent.Add({this, [this](PowerupType type, auto&&...) { PowerupEvent(type); }});
    PlayerController::onStartDestinationReach.Add({this, &GameController::EnableheadStart});
    PlayerController::on2xCoinBoostStart.Add({this, [this] { coinValue = 2; }});
    PlayerController::on2xCoinBoostEnd.Add({this, [this] { coinValue = 1; }});
    EventConstants::SWIPE.AddListener({this, &GameController::OnSwipe});
    EventConstants::REVIVED.AddListener({this, [this] { ++run.reviveCount; }});
    EventConstants::UpdateSorrikMultiplier.AddListener({this, &GameController::SorrikMultiplier});
    EventConstants::ADD_COIN.AddListener({this, &GameController::AddCoins});
}

Routine GameController::PrepareRun() {
    using GameConstants::PreferenceKey::TotalRun;
    // The sum stops at the largest int instead of overflowing.
    engine::Preferences::SetInt(TotalRun, engine::SaturatingSum(engine::Preferences::GetInt(TotalRun), 1));
    isPreparingRun = true;
    co_await engine::Seconds(OPENING_DELAY);

    if (const auto ads = SorrikAdManager::Instance())
        ads->ReloadAdsIfFailedToLoad();
    playerController->PlayRandomAnimation(0);
    OnPrepareRun.Raise();
    UIHandler::Instance()->isDestinationReached = false;
    playerController->Reset();
    ResetGameDetail.Raise();
    // Must come before the change to Playing, since UpdateScore begins to report scores and fill
    // the counters in that state.
    ResetCounters();
    playerController->PlayWalkSound();
    ChangeGameState(GameState::Playing);
    isPreparingRun = false;
    co_await engine::Seconds(TUTORIAL_DELAY);

    // A clock ends by itself only in GameOver, so one that is still running has to be stopped or
    // each second would count twice.
    durationCount.Stop();
    durationCount = StartRoutine(CalculateGameDuration());
    startTime = Time::Now();
    PlayerController::isTutorialPowerupCollect = false;
    UIHandler::Instance()->StartTutorial();
    Log::Print("Start Runner Start Time : {}", startTime);
    lastDistanceCoverd = 0;
    Reset();
}

void GameController::ResetCounters() {
    isGamePlayed = true;
    isPlayTimeRecorded = false;
    run = {};
    // The pending counts carry over from earlier runs, unlike those in `run`, so they are read
    // back from the profile.
    coinCollectedCount = UserDetail::Profile().coinsCollectedPendingToUpdate();
    totalPowerupCollected = UserDetail::Profile().powerupCollectedPendingToUpdate();
    // A refused report may be tried again in this run. Sent stays, because its answer can still
    // come, and so does Granted.
    std::ranges::replace(scoreReports, Report::Failed, Report::Due);

    coinMultiplier = PurchaseController::Instance()->isDoubleCoin ? 2 : 1;
    // A death under double coins or during the Sorrik's help leaves these two raised.
    coinValue = 1;
    // Goes through the method, not the field, so that the HUD shows the 1 as well.
    SorrikMultiplier(1);
}

// Looks at the state once a second. A pause or a revive does not end the loop, but the three spawn
// timers advance only in Playing. When ResetToMainMenu stops this routine, the last line is not
// reached and TransferRunToProfile books the time instead.
Routine GameController::CalculateGameDuration() {
    while (currentGameState != GameState::GameOver) {
        co_await engine::Seconds(1);
        ++run.totalGameTime;
        if (currentGameState == GameState::Playing) {
            ++run.timeAfterDailyTaskSpawn;
            ++run.timeAfterSpeebumpSpawn;
            ++run.timeAfterTrafficSpawn;
        }
    }
    SetGameplayTimeData();
}

void GameController::TransferRunToProfile() {
    UserDetail::Profile().SetCoinsCollectedPendingToUpdate(coinCollectedCount);
    UserDetail::Profile().SetPowerupCollectedPendingToUpdate(totalPowerupCollected);
    SetGameplayTimeData();
}

void GameController::SetGameplayTimeData() {
    // Both the clock's end and TransferRunToProfile come here, and the first one books the run.
    // The flag starts out true, so nothing is booked before a first run; ResetCounters lowers it.
    if (std::exchange(isPlayTimeRecorded, true))
        return;
    UserData& profile = UserDetail::Profile();
    engine::AddSaturating(profile.totalGameplay, 1);
    engine::AddSaturating(profile.totalGameSessionTime, run.totalGameTime);
    profile.maxGameSessionTime = std::max(profile.maxGameSessionTime, run.totalGameTime);
    Log::Print("Total Game Time : {}", run.totalGameTime);
}

void GameController::UpdateSessionHighScore() {
    sessionHighScore = std::max(sessionHighScore, ScoreManager::GetInstance()->totalScore());
}

void GameController::SetLastCoverDistance() {
    lastDistanceCoverd = playerController->DistanceTravelled();
}

void GameController::UpdateScore() {
    if (currentGameState != GameState::Playing || playerController->IsDyingOrDead())
        return;
    ScoreManager& score = *ScoreManager::GetInstance();
    // Has to precede the reads of totalScore() below, so that they include this step's distance.
    score.CalculateDistanceScore(playerController->DistanceTravelled());
    UIHandler::Instance()->SetScoreText(score.totalScore());
    CheckScoreAchievements(score.totalScore());
    // True only when a reading is complete, so the average changes about once a second and keeps
    // its value in between.
    if (frameRate.Sample())
        run.averageFrameRate = frameRate.Average();
}

void GameController::PlayerEvent(PlayerEventType type, PlayerController& runner) {
    if (type == PlayerEventType::stateChange)
        run.distanceTravelled = runner.DistanceTravelled();
}

void GameController::CoinEvent() {
    // The three factors multiply: double coins (2), the purchased doubling (2) and a Sorrik
    // multiplier of 3 make one coin worth 12. The pending count below still rises by 1, as it
    // counts pickups.
    engine::AddSaturating(run.currentCoins, coinValue * coinMultiplier * sorrikMultiplier);
    engine::AddSaturating(coinCollectedCount, 1);
    ShowCoins();

    const PlayerController& runner = *playerController;
    // The count of double coins is raised inside the log call's argument, so taking out that call
    // would also stop the count.
    if (runner.is2xCoinsActive())
        Log::Print("{}*********************", run.doubleXCoins++);
    else if (!runner.isHeadstartBoosting() && !runner.isInvisible() && !runner.magnetActive() && !runner.isBoosting())
        ++run.coinWithoutPowerUp;
}

void GameController::AddReviveCoinsCount(int coins) {
    engine::AddSaturating(run.coinsSpentInRevive, coins);
}

// The amount is added as given, without the multipliers, and does not count as a pickup.
void GameController::AddCoins(int coins) {
    engine::AddSaturating(run.currentCoins, coins);
    ShowCoins();
    ToastMessageController::Instance()->ShowCoinToastMessage(fmt::format("+ {}", CountText(coins)));
}

// Nothing here stops the balance at zero, so the caller must first make sure that the run has this
// many coins.
void GameController::ReduceCoins(int coins) {
    run.currentCoins -= coins;
    ShowCoins();
}

void GameController::ShowCoins() const {
    UIHandler::Instance()->SetCoinText(CountText(run.currentCoins));
}

void GameController::SorrikMultiplier(int multiplier) {
    sorrikMultiplier = multiplier;
    UIHandler::Instance()->SetSorrikMultiplier(multiplier);
}

void GameController::PowerupEvent(PowerupType type) {
    playerController->PickPowerup(type);
    Log::Print("The power up : {} is collected At : {}", engine::EnumName(type), Time::Now() - startTime);
    // A short invisibility earns no score and no entry in the pickup counts of ApplyPowerup, but
    // it still reaches RegisterAnalytics like the others.
    if (type == PowerupType::ShortInvisible) {
        playerController->MakeInvisible(false);
    } else {
        ScoreManager::GetInstance()->PowerUpCollected();
        ApplyPowerup(type);
    }
    RegisterAnalytics();
}

void GameController::ApplyPowerup(PowerupType type) {
    UserData& profile = UserDetail::Profile();
    PlayerController& runner = *playerController;
    // Shared by the kinds handled below: plays the sound, then raises the pending count and the
    // profile's total. A type that falls to the default does neither.
    const auto collect = [&](AudioClip AudioManager::*sound) {
        AudioManager::Play(sound);
        engine::AddSaturating(totalPowerupCollected, 1);
        engine::AddSaturating(profile.powerUpsCollected, 1);
    };

    switch (type) {
        case PowerupType::FlyingSandal:
            collect(&AudioManager::flyingSandlePickUp);
            runner.StartRocket();
            break;
        case PowerupType::Shield:
            collect(&AudioManager::beshtShield);
            runner.MakeInvisible(true);
            break;
        case PowerupType::CoinMagnet:
            collect(&AudioManager::coinMagnet);
            runner.StartMagnet();
            engine::AddSaturating(profile.magnetCount, 1);
            break;
        case PowerupType::DoubleCoins:
            collect(&AudioManager::doubleCoinItem);
            runner.Set2xCoins();
            break;
        case PowerupType::ScoreBooster:
            collect(&AudioManager::scoreBooster);
            runner.StartScoreBooster();
            engine::AddSaturating(profile.scoreBoosterCount, 1);
            break;
        case PowerupType::SuperJump:
            collect(&AudioManager::superJump);
            runner.StartSuperJump();
            engine::AddSaturating(profile.superJumpCount, 1);
            break;
        default: break;
    }
}

void GameController::OnSwipe(InputAction action) {
    // Each comparison adds 1 or 0, so a swipe raises the one counter that matches, and another
    // action changes none.
    run.swipeUpCount += action == InputAction::swipeUp;
    run.swipeDownCount += action == InputAction::swipeDown;
    run.swipeLeftCount += action == InputAction::swipeLeft;
    run.swipeRightCount += action == InputAction::swipeRight;
}

void GameController::EnableheadStart() {
    // ResetToMainMenu cancels this call by the same object and method. If either changes here,
    // change it there too, or the offer can appear in the menu.
    engine::CallAfter(HEAD_START_OFFER_DELAY, {this, &GameController::InvokeHeadStart});
}

void GameController::InvokeHeadStart() {
    UIHandler::Instance()->EnableHeadstartUI();
}

} // namespace game
