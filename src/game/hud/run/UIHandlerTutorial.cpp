#include "game/hud/run/UIHandler.h"

#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/TutorialController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/menus/PauseScreen.h"

namespace game {

namespace {

using enum MovementType;

constexpr std::array TUTORIAL_STEPS{SwipeUp,   SwipeUp,   SwipeDown,  SwipeDown, SwipeRight,
                                    SwipeLeft, SwipeLeft, SwipeRight, DoubleTap};
constexpr std::array TUTORIAL_KEYS{GameVariables::GAMEPLAY_TUTORIAL, GameVariables::POWERUP_TUTORIAL,
                                   GameVariables::RESULT_SCREEN_TUTORIAL};
constexpr float POWERUP_HINT_TIME = 0.5f;
constexpr float SORRIK_INFO_DELAY = 1;
constexpr float CLOSING_INFO_TIME = 3;

/// How the HUD and the runner tell each other about one gesture.
struct GestureFlags {
    Global<bool>& isWaiting;
    Global<bool>& isDone;
};

GestureFlags FlagsOf(MovementType gesture) {
    switch (gesture) {
        case SwipeUp: return {UIHandler::isWaitingForSwipeUp, PlayerController::isTutorialSwipeUp};
        case SwipeDown: return {UIHandler::isWaitingForSwipeDown, PlayerController::isTutorialSwipeDown};
        case SwipeLeft: return {UIHandler::isWaitingForTiltLeft, PlayerController::isTutorialSwipeLeft};
        case SwipeRight: return {UIHandler::isWaitingForTiltRight, PlayerController::isTutorialSwipeRight};
        default: return {UIHandler::isWaitingForDoubleTap, PlayerController::isTutorialDoubleTap};
    }
}

engine::Wait UntilSet(Global<bool>& flag) {
    return engine::Until([&flag] { return *flag; });
}

void FreezeForHint(MovementType hint) {
    Time::SetScale(0);
    AudioManager::Instance()->StopWalkSound();
    UIHandler::activateTutorial.Raise(hint);
}

void Unfreeze() {
    Time::SetScale(1);
    GameController::Runner()->PlayWalkSound();
}

} // namespace

void UIHandler::CheckTutorialPlayed() {
    const auto hub = GameController::GetInstance();
    if (!hub)
        return;
    if (UserDetail::Profile().gameplayTutorialPlayed == 1) {
        hub->tutorialEnabled = false;
        hub->powerUpTutorialEnabled = false;
        hub->ShowResultScreenTutorial = false;
        for (const char* key : TUTORIAL_KEYS)
            engine::Preferences::SetInt(key, 1);
    } else {
        // A save that could not be read says nothing of what this device has seen; the preferences still do.
        if (engine::Preferences::GetInt(GameVariables::GAMEPLAY_TUTORIAL) != 0)
            hub->tutorialEnabled = false;
        if (engine::Preferences::GetInt(GameVariables::POWERUP_TUTORIAL) != 0)
            hub->powerUpTutorialEnabled = false;
    }
}

void UIHandler::TutorialDebug() {
    for (const char* key : TUTORIAL_KEYS)
        engine::Preferences::SetInt(key, 0);
    UserDetail::Profile().gameplayTutorialPlayed = 0;
    UserDetail::Profile().menuTutorialPlayed = 0;
}

void UIHandler::StartTutorial() {
    const GameController& hub = *GameController::GetInstance();
    if (hub.tutorialEnabled) {
        // The last step needs a carpet, and the bird must not help.
        UserData& profile = UserDetail::Profile();
        profile.carpetCount = std::max(profile.carpetCount, 1);
        profile.sorrikActivatedTime.clear();
        StartRoutine(BeginTutorialStart());
    } else if (hub.powerUpTutorialEnabled) {
        PlayerController::isTutorialPowerupCollect = false;
        StartRoutine(BeginPowerupTutorial());
    }
}

Routine UIHandler::BeginTutorialStart() {
    RemovePauseInteractabilty();
    // The server may report at any time that this player has been through it all before.
    for (const MovementType gesture : TUTORIAL_STEPS)
        if (GameController::IsTutorialRun())
            co_await TeachGesture(gesture);
    EnablePauseButon();
    // A new player's first run goes on to the power-up, which the road has laid after the carpet's lesson.
    if (!GameController::IsTutorialRun() && GameController::GetInstance()->powerUpTutorialEnabled) {
        PlayerController::isTutorialPowerupCollect = false;
        co_await BeginPowerupTutorial();
    }
}

Routine UIHandler::TeachGesture(MovementType gesture) {
    const GestureFlags flags = FlagsOf(gesture);
    flags.isWaiting = false;
    co_await engine::Until([flags] { return flags.isWaiting || !GameController::IsTutorialRun(); });
    if (!GameController::IsTutorialRun())
        co_return;

    FreezeForHint(gesture);
    flags.isDone = false;
    co_await engine::Until([flags] { return flags.isDone || !GameController::IsTutorialRun(); });

    if (!flags.isDone)
        deactivateTutorial.Raise(gesture);
    Unfreeze();
    flags.isDone = false;
    flags.isWaiting = false;
}

Routine UIHandler::BeginPowerupTutorial() {
    isPowerupTutorialActive = true;
    isWaitingForSwipeUp = false;
    co_await UntilSet(isWaitingForPowerCollect);

    isWaitingForPowerCollect = false;
    // The jump that the lesson asks for must reach the power-up, in whichever lane the run-up has left the runner.
    PowerupsController::GetInstance()->MoveTutorialPowerUpAcross(LaneX(GameController::Runner()->CurrentLane()));
    // The hints hold the game still until the player answers them, and a resume from the pause screen would set it
    // going under them. The tap that closes the Sorrik's panel brings the button back.
    RemovePauseInteractabilty();
    FreezeForHint(MovementType::Powerup);
    co_await engine::RealSeconds(POWERUP_HINT_TIME);

    activateTutorial.Raise(SwipeUp);
    isWaitingForPowerCollect = true;
    PlayerController::isTutorialPowerupCollect = false;
    // The runner takes the swipe only while this lesson is due, which the server may call off meanwhile.
    co_await engine::Until([] {
        return *PlayerController::isTutorialPowerupCollect || !GameController::GetInstance()->powerUpTutorialEnabled;
    });

    Unfreeze();
    deactivateTutorial.Raise(SwipeUp);
    deactivateTutorial.Raise(MovementType::Powerup);
    GameController::Runner()->SetSupressSwipeVal();
    co_await engine::Seconds(SORRIK_INFO_DELAY);

    FreezeForHint(SorrikInfo);
}

void UIHandler::OnTapToContinueClick() {
    if (!TutorialController::canTaptoContinue)
        return;
    Unfreeze();
    isPowerupTutorialActive = false;
    EnablePauseButon();
    GameController::GetInstance()->powerUpTutorialEnabled = false;
    engine::Preferences::SetInt(GameVariables::POWERUP_TUTORIAL, 1);
    deactivateTutorial.Raise(SorrikInfo);
}

void UIHandler::PlayPowerupTutorial() {
    GameController::GetInstance()->GuiEvent(GuiEventType::Pause);
    FreezeForHint(BasicTutorialCompleteInfo);
    engine::CallAfter(CLOSING_INFO_TIME, {this, &UIHandler::CloseInformation}, engine::Timeline::Real);
}

void UIHandler::CloseInformation() {
    ActivateGameOverScreen(true);
    GameController::GetInstance()->GuiEvent(GuiEventType::GameOver);
    ScreenFactory::Instance()->Deactivate<PauseScreen>();
    deactivateTutorial.Raise(BasicTutorialCompleteInfo);
}

} // namespace game
