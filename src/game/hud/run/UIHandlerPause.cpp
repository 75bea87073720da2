/*
 * Runs the count-downs that lead into a run, out of a pause and out of a revive. They go through
 * `BeginCountDown`, which ends the one under way, so a single panel, routine handle and
 * `countDown` kind serve them all. A pause sets the time scale to 0, so the resume and revive
 * counts wait in real time and set it back to 1 themselves, while the start count waits in game
 * time. A revive's action and `isReviveTimerRunning` outlive a pause, which is how a resume finds
 * its way back to that count.
 */
#include "game/hud/run/UIHandler.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/revive/VipReviveScreen.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/TunnelState.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/menus/PauseScreen.h"

namespace game {

namespace {

constexpr float START_GAME_DELAY = 5;
// Digits index `countDownImages` through `at`, so the scene must bind four images, 0 to 3.
constexpr int FIRST_DIGIT = 3;
constexpr float DIGIT_POP_TIME = 0.3f;

// Flight and tunnel are tested apart: a runner flying through a tunnel gets both sounds back.
void ResumeRunSounds() {
    const auto audio = AudioManager::Instance();
    if (!audio)
        return;
    if (GameController::Runner()->IsFlying())
        audio->playSounds(audio->flyingSandlePickUp);
    if (TunnelState::isTunnel)
        audio->PlayInGameBgFlyingTunnel(audio->tunnelsound);
}

} // namespace

void UIHandler::StartGame() {
    engine::CallAfter(START_GAME_DELAY, {this, &UIHandler::TapToStart});
    ShowHighScorePanel(false);
}

// Dropping the delayed call keeps `StartGame` from starting the run again once its five seconds
// are up. A resume during the start count also comes here, and counts from 3 again.
void UIHandler::TapToStart() {
    engine::CancelCall({this, &UIHandler::TapToStart});
    OpenRun();
    BeginCountDown(CountDown::Start, StartCountDown());
}

void UIHandler::PauseButtonClicked() {
    Log::Print("pause button clicked at {}", Time::Now());
    GameController& hub = *GameController::GetInstance();
    if (hub.tutorialEnabled && CheckScreenActive(ScreenState::Pause))
        return;

    // The start count-down runs in game time, and simply stalls.
    if (countDown != CountDown::Start)
        EndCountDown();
    isPauseMode = true;
    hub.GuiEvent(GuiEventType::Pause);
    EnablePauseScreen();
}

void UIHandler::EnablePauseScreen() {
    ScreenFactory::Instance()->Activate<PauseScreen>();
    Time::SetScale(0);
}

void UIHandler::ResumeButtonClicked() {
    Log::Print("resume button clicked at {}", Time::Now());
    isPauseMode = false;
    // The scale must be 1 before this count begins, as its waits are in game time and would never
    // end at 0. The other two counts keep the game frozen until they are through.
    if (countDown == CountDown::Start) {
        Time::SetScale(1);
        TapToStart();
    } else if (isReviveTimerRunning) {
        BeginCountDown(CountDown::Revive, ReviveCountDown());
    } else {
        BeginCountDown(CountDown::Resume, ResumeCountDown());
    }
}

void UIHandler::DisablePauseScreenIfOpened() {
    Time::SetScale(1);
    if (CheckScreenActive(ScreenState::Pause))
        ScreenFactory::Instance()->Deactivate<PauseScreen>();
}

// The flag goes together with the action: left set, it would make the next resume count down to an
// empty action.
void UIHandler::ResetTimer() {
    EndCountDown();
    reviveTimer = {};
    isReviveTimerRunning = false;
}

void UIHandler::ActivateReviveScreen() {
    const UserData& profile = UserDetail::Profile();
    if (profile.is_vip_user && profile.remaining_vip_auto_revive > 0)
        ScreenFactory::Instance()->Activate<VipReviveScreen>();
    else
        ScreenFactory::Instance()->Activate<ReviveScreen>();
}

void UIHandler::Revive() {
    ScreenFactory::Instance()->Deactivate<ReviveScreen>();
    GameController::Runner()->Resurrect();
}

// Kept in a member, not in the routine, because a pause stops the routine and the count that
// follows still needs the action.
void UIHandler::ReviveTiming(Action revive) {
    Log::Print("gonna start time");
    reviveTimer = std::move(revive);
    BeginCountDown(CountDown::Revive, ReviveCountDown());
}

// The old count has to end first, since `EndCountDown` resets the kind and hides the panel. The
// images are cleared here because showing a digit doesn't hide the one before, and a count cut
// short leaves its digits on.
void UIHandler::BeginCountDown(CountDown kind, Routine steps) {
    EndCountDown();
    countDown = kind;
    for (const auto& image : countDownImages)
        image->SetActive(false);
    headstartBlocker->SetActive(true);
    countDownPanel->SetActive(true);
    countDownRoutine = StartRoutine(std::move(steps));
}

// The count-downs also call this on themselves, and none of them waits again afterwards.
void UIHandler::EndCountDown() {
    countDownRoutine.Stop();
    countDown = CountDown::None;
    headstartBlocker->SetActive(false);
    countDownPanel->SetActive(false);
}

void UIHandler::ShowCountDownImage(int digit) {
    Object& image = *countDownImages.at(digit);
    image.SetActive(true);
    engine::tween::Cancel(image);
    image.SetLocalScale(Vec3(0));
    // Real time lets the digit pop while the scale is 0.
    engine::tween::Scale(image, Vec3(1), DIGIT_POP_TIME).SetEase(engine::Ease::OutBack).InRealTime();
}

Routine UIHandler::CountInRealTime() {
    RemovePauseInteractabilty();
    for (int digit = FIRST_DIGIT; digit > 0; --digit) {
        ShowCountDownImage(digit);
        AudioManager::Play(&AudioManager::resumeTimer);
        co_await engine::RealSeconds(1);
    }
    if (const auto audio = AudioManager::Instance())
        audio->PauseVoiceSound(false);
}

// Game time: 3, 2 and 1 appear at 0, 1 and 2 seconds. The run starts as the 0 appears at 3, and
// the panel goes at 4.
Routine UIHandler::StartCountDown() {
    for (int digit = FIRST_DIGIT; digit > 0; --digit) {
        ShowCountDownImage(digit);
        co_await engine::Seconds(1);
    }
    ShowCountDownImage(0);
    GameController::GetInstance()->GuiEvent(GuiEventType::TapToStart);
    co_await engine::Seconds(1);
    EndCountDown();
}

Routine UIHandler::ResumeCountDown() {
    co_await CountInRealTime();
    EndCountDown();
    ResumeRunSounds();
    Time::SetScale(1);
    GameController::GetInstance()->GuiEvent(GuiEventType::Resume);
    CameraController::isgamePause = false;
    AddPauseInteractabilty();
}

// The flag falls only after the action has run, so a pause in mid-count leaves it set and
// `ResumeButtonClicked` comes back here.
Routine UIHandler::ReviveCountDown() {
    isReviveTimerRunning = true;
    co_await CountInRealTime();
    EndCountDown();
    Time::SetScale(1);
    GameController::GetInstance()->GuiEvent(GuiEventType::Resume);
    CameraController::isgamePause = false;
    reviveTimer();
    isReviveTimerRunning = false;

    // Reading and clearing in one step gives one power-up per paid revive; the flag is cleared
    // even when there is no controller.
    if (std::exchange(canProvidePowerUp, false))
        if (const auto powerups = PowerupsController::GetInstance())
            powerups->GivePowerUp();
}

void UIHandler::RemovePauseInteractabilty() {
    pauseButton->GetObject().SetActive(false);
}

// Before the runner is out of the opening the button stays hidden; `EnablePauseButon` shows it
// regardless.
void UIHandler::AddPauseInteractabilty() {
    if (isDestinationReached)
        EnablePauseButon();
}

void UIHandler::EnablePauseButon() {
    pauseButton->GetObject().SetActive(true);
}

} // namespace game
