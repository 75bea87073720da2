/*
 * Turns requests from the screens into game states and keeps one runner, with his bird and carpet,
 * ready for the next run. GuiEvent takes a request, does its side work and ends in
 * ChangeGameState, which stores the state and announces it to listeners. A return to the menu goes
 * through ResetToMainMenu, which first stops the routines of the old run and then replaces the
 * runner. The runner must exist before the bird and the carpet, since both are instantiated with
 * his object. Losing the application's focus pauses a run at once, or as soon as its opening has
 * ended.
 */
#include "game/core/flow/GameController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/ui/Text.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/login/LoginUtility.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameUpdater.h"
#include "game/core/flow/InputController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/track/cities/EnvironmentThemeSelection.h"
#include "game/track/collectibles/FlyingCarpetController.h"
#include "game/track/road/RoadController.h"

namespace game {

REGISTER_COMPONENT(GameController);

namespace {
constexpr Vec3 NEW_RUNNER_ANGLES{-1.95f, 75, -10};
constexpr std::string_view PAUSE_ROUTINE = "DoPauseScreen";
} // namespace

bool GameController::IsInState(GameState state) {
    const auto hub = GetInstance();
    return hub && hub->currentGameState == state;
}

Ref<PlayerController> GameController::Runner() {
    const auto hub = GetInstance();
    return hub ? hub->playerController : nullptr;
}

// Also false while either instance is absent, so it can be asked before the gameplay scene has
// them.
bool GameController::IsRunReady() {
    const auto road = RoadController::GetInstance();
    const auto input = InputController::GetInstance();
    return road && road->initialized && input && input->initialized;
}

void GameController::Bind(Binder& scene) {
    scene.RequiredValue("sonCharacterTemplate", sonCharacterTemplate);
    scene.RequiredValue("sorrikTemplate", sorrikTemplate);
    scene.RequiredValue("flyingCarpetTemplate", flyingCarpetTemplate);
    scene.Value("tutorialEnabled", tutorialEnabled);
    scene.Value("powerUpTutorialEnabled", powerUpTutorialEnabled);
    scene.Value("cameraDefaultCullingMask", cameraDefaultCullingMask);
    scene.Field("dadChaserController", dadChaserController);
    scene.Field("mainCamera", mainCamera);
    scene.Field("skyBox", skyBox);
    scene.Field("reviveDoneEffect", reviveDoneEffect);
    scene.Field("celebrationParticle", celebrationParticles);
    scene.Field("intialPushTransform", intialPushTransform);
    scene.Field("initialEndTransform", initialEndTransform);
    scene.Field("initialTargetTransform", initialTargetTransform);
    scene.Field("fatherTargetPosition", fatherTargetPosition);

    // For a developer's controls.
    scene.OptionalField("debugSpeedtext", debugSpeedtext);
    // This goes straight to the runner and is counted nowhere. The sandal below passes through
    // PowerupEvent, so it raises the profile's counts and the achievement progress like a real
    // pickup.
    scene.Operation("DebugShiel", {this, [this] { playerController->MakeInvisible(true); }});
    scene.Operation("GenerateSandle", {this, [this] { PowerupEvent(PowerupType::FlyingSandal); }});
}

void GameController::OnCreate() {
    // A write that is made safe on the disk can hold a step up for several milliseconds. What changes in a run waits
    // until the runner stops; the run's end saves at once.
    engine::Preferences::WaitWhile([] { return IsInState(GameState::Playing); });
    // Has to come before OnStart, where the bird and the carpet are instantiated with this
    // runner's object.
    CreateCharacter();
    ListenToRun();
    EnvironmentThemeSelection::onThemeChange.Add(
        {this, [this](GameplayRoadTheme city, GameplayRoadTheme) { currentRoadTheme = city; }});
}

// These two subscriptions are taken back in OnDisable, so disabling and enabling again does not
// double them. The listeners added in OnCreate are added once and stay through a disable.
void GameController::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &GameController::UpdateMethod});
    PlayerEventHandler::AddToPlayerEvent({this, &GameController::PlayerEvent});
}

void GameController::OnStart() {
    CreateSorrik();
    CreateCarpet();
    // Measured from this controller's own object, not from the runner. With the sky at z = 300 and
    // this object at z = 0 the offset is 300, and a runner at z = 1000 then puts the sky at z =
    // 1300.
    skyBoxOffset = skyBox->Position().z - GetObject().Position().z;
    StartRoutine(ApplyRemoteConfig());
}

void GameController::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &GameController::UpdateMethod});
    PlayerEventHandler::RemoveFromPlayerEvent({this, &GameController::PlayerEvent});
}

void GameController::UpdateMethod() {
    // The road may finish building some steps after this object starts, so the first reset of the
    // runner waits for it. The flag makes this happen once; later resets come from ResetToMainMenu
    // and PrepareRun.
    if (!playerInitialised && RoadController::GetInstance()->initialized) {
        playerController->Reset();
        playerInitialised = true;
        ResetGameDetail.Raise();
    }
    NoteSignIn();
    UpdateScore();
}

void GameController::GuiEvent(GuiEventType type) {
    switch (type) {
        case GuiEventType::TapToStart: StartRun(); break;
        case GuiEventType::Pause:
            AudioManager::Instance()->StopWalkSound();
            // A dying or dead runner keeps his present state, so the pause menu does not cut into
            // the death.
            if (!playerController->IsDyingOrDead())
                ChangeGameState(GameState::PauseMenu);
            break;
        case GuiEventType::Resume:
            playerController->PlayWalkSound();
            ChangeGameState(GameState::Playing);
            break;
        case GuiEventType::Unpause: ChangeGameState(GameState::Playing); break;
        case GuiEventType::MainMenu: ResetToMainMenu(); break;
        case GuiEventType::GameOver:
            ResetToMainMenu();
            // ResetToMainMenu has stopped the run's clock but does not clear the counters, so the
            // run can still be booked here. They are cleared when the next run is prepared.
            // Listeners see StartMenu first and GameOver after it.
            TransferRunToProfile();
            isRestartingGame = true;
            ChangeGameState(GameState::GameOver);
            break;
        case GuiEventType::CharacterStore: ChangeGameState(GameState::CharacterStore); break;
        case GuiEventType::LeaderBoard: ChangeGameState(GameState::Leaderboard); break;
        case GuiEventType::Restart:
            // The two requests run one after the other, so a restart ends in GameOver with
            // isRestartingGame set. The next tap to start clears that flag.
            GuiEvent(GuiEventType::MainMenu);
            GuiEvent(GuiEventType::GameOver);
            UIHandler::Instance()->ResetTimer();
            AudioManager::Instance()->PlayWalkSound();
            break;
        case GuiEventType::BackMenuFromGameOver:
            isRestartingGame = false;
            ResetToMainMenu();
            UIHandler::Instance()->TapToPlay();
            break;
        default: break;
    }
}

void GameController::ChangeGameState(GameState state) {
    // The new state is stored before the announcement, so a listener that calls IsInState already
    // gets the new one. The old one reaches it only as the first argument.
    const GameState old = std::exchange(currentGameState, state);
    OnGameStateChanged.Raise(old, state);
}

void GameController::StartRun() {
    Log::Print("tap start");
    // A second tap during the opening must not count another run or start a second preparation; it
    // merely sets Opening again.
    if (!isPreparingRun) {
        Log::Print("game start");
        OnGameStarted.Raise();
        DailyTaskRewardData::ResetCurrentGameplayLampCount(false);
        // PrepareRun lowers isPreparingRun when play begins but then waits on before it starts the
        // clock. An earlier preparation can therefore still be pending here, and would go on to
        // start a clock of its own.
        preparation.Stop();
        preparation = StartRoutine(PrepareRun());
    }
    isRestartingGame = false;
    ChangeGameState(GameState::Opening);
}

void GameController::ResetToMainMenu() {
    // Nothing of the run that is being left may go on in the menu, or in the next run.
    preparation.Stop();
    durationCount.Stop();
    StopRoutine(PAUSE_ROUTINE);
    engine::CancelCall({this, &GameController::InvokeHeadStart});
    // A stopped PrepareRun never reaches the line that lowers this flag. Left up, it would make
    // StartRun skip the preparation, and the game would stay in Opening.
    isPreparingRun = false;

    // The order matters: the bird and the carpet are given the object of the runner made here.
    CreateCharacter();
    CreateSorrik();
    CreateCarpet();
    // The runner starts on the road's first cell, which a run has long since recycled.
    RoadController::GetInstance()->ResetIfUsed();
    playerController->Reset();
    dadChaserController->Reset();
    dadChaserController->StopAnimation();
    // A count-down left running would resume the run behind the menu.
    UIHandler::Instance()->ResetTimer();
    ResetGameDetail.Raise();
    ChangeGameState(GameState::StartMenu);
}

void GameController::CreateCharacter() {
    // Empty on the first call, from OnCreate. Later the bird has to let go of the old runner
    // before he is destroyed.
    if (playerController) {
        if (const auto sorrik = SorrikController::GetInstance())
            sorrik->ReleaseRunner();
        playerController->UnHook();
        playerController->GetObject().Destroy();
    }
    Object& runner = sonCharacterTemplate.Instantiate();
    runner.SetEulerAngles(NEW_RUNNER_ANGLES);
    playerController = runner.Get<PlayerController>();
}

// A bird that has left the runner is kept for the next run. One that is going down with the old
// runner still has an object but awaits destruction, so it is replaced as well.
void GameController::CreateSorrik() {
    // The bird leaves the runner when it starts, and so outlives him.
    if (!sorrikObject || sorrikObject->IsAwaitingDestruction())
        sorrikObject = &sorrikTemplate.Instantiate(&playerController->GetObject());
}

// Makes a new carpet on each call, unlike the bird, so call it once for each new runner.
void GameController::CreateCarpet() {
    Object& carpet = flyingCarpetTemplate.Instantiate(&playerController->GetObject());
    playerController->FlyingCarpet = carpet.Get<FlyingCarpetController>();
}

void GameController::RaiseOnGameOver() {
    // The listeners run before the session's best is raised, so SessionHighScore() still gives
    // them the value to beat.
    onGameOverScreen.Raise();
    UpdateSessionHighScore();
    Reset();
}

void GameController::UpdateMovingObstacleSpeed() {
    Reset();
    onObstacleSpeedUpdate.Raise(minVehicleSpeedLevel1, maxVehicleSpeedLevel1);
}

void GameController::UpdateSkyBoxPosition() {
    Vec3 position = skyBox->Position();
    // Only z follows the runner; x and y stay, so lane changes and jumps do not move the sky.
    position.z = playerController->Position().z + skyBoxOffset;
    skyBox->SetPosition(position);
}

void GameController::OnReviveDone() {
    reviveDoneEffect->GetObject().SetPosition(playerController->Position());
    reviveDoneEffect->Play();
}

void GameController::DebugSpeed(float speed) {
    if (debugSpeedtext)
        debugSpeedtext->SetText(fmt::to_string(speed));
}

void GameController::PlayCelebration() {
    for (const auto& effect : celebrationParticles)
        effect->Play();
}

void GameController::StopCelebration() {
    for (const auto& effect : celebrationParticles)
        effect->Stop();
}

// Started once, in OnStart, and waits as long as the fetch takes. Code that reads these values
// earlier gets the built-in ones.
Routine GameController::ApplyRemoteConfig() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    // A missing or malformed value leaves the built-in one in force.
    if (const int minutes = RemoteConfigInit::GetData(RcConstant::SorrikFeedTime).IntValue(); minutes > 0)
        GameConstants::SORRIK_ACTIVE_TIME = minutes;
    if (const auto roadData = RemoteConfigInit::GetRecord<RoadData>(RcConstant::EnvironmentLoop))
        RoadController::GetInstance()->SetRoadData(*roadData);
}

void GameController::OnApplicationFocus(bool focused) {
    // Without a possible login nothing below happens, the pause on losing focus included.
    if (!LoginUtility::CanLogin())
        return;
    StartRoutine(CheckGoogleLogin());
    // The login check above runs both on gaining and on losing focus; the pause is for losing it,
    // and is left out during a tutorial.
    if (focused || IsAnyTutorialOn())
        return;

    // The revive count-down is asked for separately because it is not one of the states tested
    // here.
    if (IsInState(GameState::PauseMenu) || IsInState(GameState::Playing) ||
        UIHandler::Instance()->isReviveTimerRunning) {
        PauseForFocusLoss();
    } else if (IsInState(GameState::Opening) || IsInState(GameState::TapToStart)) {
        // Focus can be lost several times during one opening. Stopping the earlier wait leaves a
        // single one, and so a single pause when play begins.
        StopRoutine(PAUSE_ROUTINE);
        StartRoutine(PAUSE_ROUTINE, DoPauseScreen());
    }
}

// Holds the pause back until the opening is over. It is started under PAUSE_ROUTINE so that
// ResetToMainMenu can stop it by name; otherwise it would pause the next run instead.
Routine GameController::DoPauseScreen() {
    co_await engine::Until([] { return IsInState(GameState::Playing); });
    PauseForFocusLoss();
}

void GameController::PauseForFocusLoss() {
    UIHandler::Instance()->PauseButtonClicked();
    CameraController::isgamePause = true;
}

} // namespace game
