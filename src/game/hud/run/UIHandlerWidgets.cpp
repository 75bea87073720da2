/*
 * Runs the HUD's headstart offer, power-up bars and live counters, and the counting figures on the
 * game over screen. BindWidgets has to come first, since the other methods use the bound fields
 * without checking them. The headstart buttons work straight on the player's profile and are
 * refreshed from it. Each power-up bar is a routine that asks the runner every frame how much is
 * left and closes itself when the power-up ends. At game over, CallWhenGameOver prepares two
 * count-ups, which later routines play frame by frame.
 */
#include "game/hud/run/UIHandler.h"

#include "engine/base/Saturating.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/InputController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/result/ResultScreen.h"
#include "game/hud/rewards/OutfitPicture.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/powerups/StorePowerup.h"
#include "game/ui/text/Counts.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

namespace {

constexpr float HEADSTART_OFFER_TIME = 3;
// The lowest multiplier with a picture of its own. It is also the offset into
// coinMultiplierSprites, so the first sprite there must be the one for 2.
constexpr int FIRST_MULTIPLIER = 2;
// Routine names: StopRoutine and StartRoutine must be given the same one, or an earlier count
// would keep running beside the new one.
constexpr std::string_view COIN_COUNT = "CountCoins";
constexpr std::string_view SCORE_COUNT = "CountScore";

/// In the power-up's own unit; nothing once it is over.
std::optional<float> Remaining(PowerupType type) {
    const PlayerController& runner = *GameController::Runner();
    const auto whileOn = [](bool isOn, float left) { return isOn ? std::optional(left) : std::nullopt; };
    switch (type) {
        case PowerupType::FlyingSandal: return whileOn(runner.isBoosting(), PlayerController::rocketDuration);
        case PowerupType::Shield: return whileOn(runner.isInvisible(), PlayerController::heartDuration);
        case PowerupType::CoinMagnet: return whileOn(runner.magnetActive(), PlayerController::magnetDuration);
        case PowerupType::DoubleCoins:
            return whileOn(runner.is2xCoinsActive(), PlayerController::doubleCoinBoostDuration);
        case PowerupType::Headstart: return whileOn(runner.isHeadstartBoosting(), PlayerController::headstartDuration);
        case PowerupType::ScoreBooster:
            return whileOn(runner.ScoreBoosterActive(), PlayerController::scoreBoosterDuration);
        case PowerupType::SuperJump: return whileOn(runner.SuperJumpActive(), PlayerController::superJumprDuration);
        case PowerupType::FlyingCarpet:
            // A paused carpet still counts as on. Otherwise its bar would close during the pause,
            // and RunTimerBar would report the carpet as ended.
            return whileOn(runner.FlyinCarpetActive() || runner.FlyingCarpetPaused(),
                           PlayerController::flyingCarpetDuration);
        default: return std::nullopt;
    }
}

// Turns time left into a fill amount: 4 left of 10 gives 0.4. The carpet is measured against the
// runner's own constant instead of the StorePowerup duration.
float ShareLeft(PowerupType type, float remaining) {
    if (type == PowerupType::FlyingCarpet)
        return remaining / PlayerController::CARPET_DURATION;
    // The shield has no duration in the tables, and shows a full bar.
    const float full = StorePowerup::GetPowerupDuration(type);
    // Testing for more than zero also keeps the division from running with a zero duration.
    return full > 0 ? remaining / full : 1;
}

} // namespace

void UIHandler::BindWidgets(Binder& scene) {
    scene.Field("coinsText", coinsText);
    scene.Field("hudScoreText", hudScoreText);
    scene.Field("coinTextInGameOver", coinTextInGameOver);
    scene.Field("scoreText", scoreText);
    scene.Field("highScoreText", highScoreText);
    scene.Field("coinCollectedDestinationPoint", coinCollectedDestinationPoint);
    scene.Field("coinMultiplierParent", coinMultiplierParent);
    scene.Field("coinMultiplierImage", coinMultiplierImage);
    scene.RequiredValue("coinMultiplierSprites", coinMultiplierSprites);

    scene.Field("headstrtText", headstrtText);
    headstartBtn = engine::ui::BindClick(scene, "headstartBtn", {this, &UIHandler::EnableHeadstart});
    buyHeadStart = engine::ui::BindClick(scene, "buyHeadStart", {this, &UIHandler::BuyHeadstart});

    // Scene names count from 1 while slots count from 0, so slot 0 is powerUpPanel1, icon1 and
    // fillImg1. Another bar in timerBars needs three more fields in the scene.
    for (int number = 1; TimerBar & bar : timerBars) {
        scene.Field(fmt::format("powerUpPanel{}", number), bar.panel);
        scene.Field(fmt::format("icon{}", number), bar.icon);
        scene.Field(fmt::format("fillImg{}", number), bar.fill);
        ++number;
    }
    scene.RequiredValue("rocket", rocket);
    scene.RequiredValue("heart", heart);
    scene.RequiredValue("magnet", magnet);
    scene.RequiredValue("x2xBooster", x2xBooster);
    scene.RequiredValue("headStart", headStart);
    scene.RequiredValue("scoreBooster", scoreBooster);
    scene.RequiredValue("superJump", superJump);
    scene.RequiredValue("carpetSprite", carpetSprite);
}

void UIHandler::EnableHeadstartUI() {
    isDestinationReached = true;
    // Scheduled before the early returns below, so the hiding call comes in every case. It only
    // switches the two buttons off, which does no harm if they were never shown.
    engine::CallAfter(HEADSTART_OFFER_TIME, {this, &UIHandler::DisableHeadstartUI});

    const GameController& hub = *GameController::GetInstance();
    if (hub.IsAnyTutorialOn() || hub.playerController->IsDyingOrDead())
        return;
    // The pause button comes on even when no headstart is offered, so this has to stand before the
    // checks on the offer itself.
    EnablePauseButon();
    if (!StorePowerup::IsPowerupUnlocked(PowerupType::Headstart) || CheckScreenActive(ScreenState::MainMenu) ||
        hub.playerController->FlyinCarpetActive())
        return;
    headstartBtn->GetObject().SetActive(true);
    buyHeadStart->GetObject().SetActive(true);
    RefreshHeadstartButtons();
}

void UIHandler::DisableHeadstartUI() {
    headstartBtn->GetObject().SetActive(false);
    buyHeadStart->GetObject().SetActive(false);
}

void UIHandler::ShowHeadstartCount() {
    UtilityExtensionMethods::ShowBadgeCount(*headstrtText, UserDetail::Profile().headStartCount);
}

// Must follow every change to the coins or the headstart count while the offer is up. With no
// headstarts the use button is dead, and EnableHeadstart relies on that, since it takes one off
// the count without looking. Coins exactly equal to the price are enough to buy.
void UIHandler::RefreshHeadstartButtons() {
    ShowHeadstartCount();
    headstartBtn->SetInteractable(UserDetail::Profile().headStartCount > 0);
    buyHeadStart->SetInteractable(UserDetail::Profile().coinCount >= HEADSTART_PRICE);
}

void UIHandler::BuyHeadstart() {
    // Or a quick tap on either button after this one would count as the double tap that spends a carpet.
    InputController::GetInstance()->ResetOtherTouch();
    UserData& profile = UserDetail::Profile();
    // Checked again at the moment of the purchase, so that the coins cannot drop below zero
    // whatever state the button was in.
    if (profile.coinCount < HEADSTART_PRICE)
        return;
    profile.coinCount -= HEADSTART_PRICE;
    // At the top of the integer range the count stays there instead of wrapping round to a
    // negative number.
    engine::AddSaturating(profile.headStartCount, 1);
    RefreshHeadstartButtons();
}

void UIHandler::EnableHeadstart() {
    // A tap during the pause menu or the countdown after it is dropped before anything is spent,
    // so the headstart is kept.
    if (GameController::IsInState(GameState::ResumeCountDown) || GameController::IsInState(GameState::PauseMenu))
        return;
    --UserDetail::Profile().headStartCount;
    GameController::Runner()->StartHeadstart();
    DisableHeadstartUI();
    GameController::GetInstance()->run.headstartUsed = 1;
    EventConstants::HeadStartUse.Broadcast();
}

// A power-up that already has a bar gets no second one: the running routine reads the time left
// every frame, so a renewed duration shows up by itself. Otherwise the first bar is used if it is
// free, and the second if not. With a magnet in slot 0, a shield goes to slot 1, but a headstart
// gets no bar there.
void UIHandler::PowerUpCollectHandle(PowerupType type) {
    // A carpet that a rocket has interrupted still has its bar when it resumes.
    const auto showsIt = [type](const TimerBar& bar) { return bar.panel->IsActiveSelf() && bar.shown == type; };
    if (std::ranges::any_of(timerBars, showsIt))
        return;
    const int slot = timerBars.front().panel->IsActiveSelf() ? 1 : 0;
    if (slot == 0 || type != PowerupType::Headstart)
        StartRoutine(RunTimerBar(slot, type));
}

engine::ui::Sprite UIHandler::PowerUpIcon(PowerupType type) const {
    switch (type) {
        case PowerupType::FlyingSandal: return rocket;
        case PowerupType::Shield: return heart;
        case PowerupType::CoinMagnet: return magnet;
        case PowerupType::DoubleCoins: return x2xBooster;
        case PowerupType::Headstart: return headStart;
        case PowerupType::ScoreBooster: return scoreBooster;
        case PowerupType::SuperJump: return superJump;
        // The only icon that depends on the outfit being worn, so it is looked up each time a bar
        // opens.
        case PowerupType::FlyingCarpet: return OfCurrentOutfit(carpetSprite);
        default: return {};
    }
}

// Slot and type are taken by value because the routine goes on after its caller has returned. It
// also holds a reference into timerBars between frames, so the bars must not move.
Routine UIHandler::RunTimerBar(int slot, PowerupType type) {
    TimerBar& bar = timerBars.at(slot);
    bar.shown = type;
    bar.panel->SetActive(true);
    bar.icon->SetSprite(PowerUpIcon(type));
    // Ends on the first frame on which Remaining has no value. A remaining time of zero is still a
    // value and keeps the bar open while the power-up is on.
    while (const auto remaining = Remaining(type)) {
        bar.fill->SetFillAmount(ShareLeft(type, *remaining));
        co_await engine::NextFrame();
    }
    if (const auto powerups = PowerupsController::GetInstance())
        powerups->OnPowerupExit(type);
    bar.panel->SetActive(false);
    bar.fill->SetFillAmount(0);
}

void UIHandler::ZeroCounters() {
    // Kept in step with the zero written below, because SetScoreText skips a score equal to
    // oldScore.
    oldScore = 0;
    coinsText->SetText(CountText(0));
    hudScoreText->SetText(CountText(0));
}

void UIHandler::SetCoinText(std::string_view text) {
    coinsText->SetText(text);
}

void UIHandler::SetScoreText(int newScore) {
    // Stores the new score and compares the old one in a single step, so the text is rebuilt only
    // when the number has changed.
    if (std::exchange(oldScore, newScore) != newScore)
        hudScoreText->SetText(CountText(newScore));
}

void UIHandler::SetSorrikMultiplier(int multiplier) {
    // A multiplier of 1 or less hides the picture. From 2 up the index is the multiplier less 2,
    // so 2 takes sprite 0 and 3 takes sprite 1; one beyond the list makes at() throw.
    coinMultiplierParent->SetActive(multiplier >= FIRST_MULTIPLIER);
    if (multiplier >= FIRST_MULTIPLIER)
        coinMultiplierImage->SetSprite(coinMultiplierSprites.at(multiplier - FIRST_MULTIPLIER));
}

void UIHandler::CallWhenGameOver(int coins) {
    ClearRun();
    const int score = ScoreManager::GetInstance()->totalScore();
    coinCountUp = CountUp::FromZeroTo(coins);
    scoreCountUp = CountUp::FromZeroTo(score);
    // The final figures are written at once, so the screen is complete even before
    // IncreasCoinAndScoreCountGradually starts the counting.
    coinTextInGameOver->SetText(CountText(coins));
    scoreText->SetText(CountText(score));
    highScoreText->SetText(CountText(score));
}

void UIHandler::IncreasCoinAndScoreCountGradually() {
    StartCoinCount();
    StopRoutine(SCORE_COUNT);
    StartRoutine(SCORE_COUNT, CountScore());
}

// Counts on from the coins already shown instead of from zero: 200 coins with 50 extra run from
// 200 to 250. The sum is capped, so a huge bonus cannot overflow the target.
void UIHandler::OnWatchingRewardAdd(int extraCreditedCoinsCount, int currentCoinCount) {
    coinCountUp = {.value = currentCoinCount,
                   .target = engine::SaturatingSum(currentCoinCount, extraCreditedCoinsCount),
                   .step = CountUp::CalculateAdder(1, currentCoinCount)};
    StartCoinCount();
}

void UIHandler::StartCoinCount() {
    // A count still under way is stopped first, because two routines would advance the same
    // coinCountUp and write to the same text.
    StopRoutine(COIN_COUNT);
    StartRoutine(COIN_COUNT, CountCoins());
}

Routine UIHandler::CountCoins() {
    while (coinCountUp.Advance()) {
        coinTextInGameOver->SetText(CountText(coinCountUp.value));
        co_await engine::NextFrame();
    }
    // The loop may end without having shown the last value, so the target is written out here. The
    // coin animation is left out when there is nothing to celebrate.
    coinTextInGameOver->SetText(CountText(coinCountUp.target));
    if (coinCountUp.target != 0)
        gameOverPanel->AnimateCoins();
}

Routine UIHandler::CountScore() {
    while (scoreCountUp.Advance()) {
        scoreText->SetText(CountText(scoreCountUp.value));
        co_await engine::NextFrame();
    }
    scoreText->SetText(CountText(scoreCountUp.target));
}

} // namespace game
