/*
 * Asks a yes-or-no question and carries out the yes. The wording arrives either from the pause
 * screen's event or from the direct call about quitting, and both end in Ask, which takes
 * localisation keys rather than finished text. What yes does is not stored with the question: it
 * is worked out at the press, from the pause screen, the game state and the restart flag.
 */
#include "game/ui/popups/AlertpopupScreen.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/menus/PauseScreen.h"

namespace game {

REGISTER_COMPONENT(AlertpopupScreen);

void AlertpopupScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("titleMessage", titleMessage);
    scene.Field("alertMessage", alertMessage);
    scene.Field("exitButton", exitButton);
    scene.Field("NoButtonText", NoButtonText);
    engine::ui::BindClick(scene, "yesButton", {this, &AlertpopupScreen::OnyesButtonPress});
}

void AlertpopupScreen::OnCreate() {
    PauseScreen::onPopupMessageShow.Add({this, &AlertpopupScreen::SetMessage});
}

void AlertpopupScreen::DisplayLocalizedMessage() {
    Ask("QUIT?", "ARE_YOU_SURE_YOU_WANT_TO_EXIT_THE_GAME?", "LEAVE", "STAY");
}

void AlertpopupScreen::SetMessage(const std::string& messageKey, int type) {
    switch (type) {
        case GameVariables::RESTART_POPUP: Ask("QUIT?", messageKey, "RESTART", "STAY"); break;
        case GameVariables::EXIT_POPUP: Ask("LEAVE?", messageKey, "LEAVE", "STAY"); break;
        // Any type other than the two above still gets a usable question, with plain YES and NO
        // buttons.
        default: Ask("QUIT?", messageKey, "YES", "NO");
    }
}

void AlertpopupScreen::Ask(std::string_view title, std::string_view message, std::string_view yes,
                           std::string_view no) {
    titleMessage->SetKey(title);
    alertMessage->SetKey(message);
    exitButton->SetKey(yes);
    NoButtonText->SetKey(no);
}

void AlertpopupScreen::OnyesButtonPress() {
    AudioManager::PlayButtonSound();
    // The state alone does not tell: pausing leaves it as it is while the runner is dying.
    const bool isPaused = ScreenFactory::Instance()->GetScreen<PauseScreen>()->IsActive();
    // Quitting the application needs all three checks to agree that no run is waiting behind the
    // dialog. With the pause screen open, or in the PauseMenu or Revive state, yes concerns the
    // run instead.
    if (!isPaused && !GameController::IsInState(GameState::PauseMenu) &&
        !GameController::IsInState(GameState::Revive)) {
        AudioManager::Instance()->StopBGSound();
        engine::World::Current().RequestQuit();
        return;
    }

    // The flag belongs to PauseScreen, not to this dialog, so the type given to SetMessage changes
    // only the wording and not what happens here.
    if (PauseScreen::isRestart) {
        UIHandler::Instance()->RestartGame();
        GameController::GetInstance()->StopCelebration();
    } else {
        LeaveRun();
    }
    // Restarting and leaving both end here, closing the pause screen as well as this dialog.
    ScreenFactory::Instance()->Deactivate<PauseScreen>();
    Deactivate();
}

void AlertpopupScreen::LeaveRun() {
    // Raised before the tutorial check, so listeners also hear of ordinary runs being left,
    // whatever the event's name suggests.
    onTutorilaExit.Raise();
    GameController& run = *GameController::GetInstance();
    // A tutorial run goes straight to the main menu: no distance is set, and there is neither a
    // game-over event nor a game-over screen.
    if (run.tutorialEnabled) {
        UIHandler::Instance()->BacktoMainMenu();
        return;
    }

    run.SetLastCoverDistance();
    run.RaiseOnGameOver();
    UIHandler::Instance()->ActivateGameOverScreen(true);
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayBgMusic(audio.bgMainMenuMusic, AudioManager::mainMenuScreenVolume);
    run.GuiEvent(GuiEventType::GameOver);
}

} // namespace game
