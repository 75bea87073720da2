#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/core/flow/FrameRateMeter.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/GuiEventType.h"
#include "game/core/flow/InputAction.h"
#include "game/core/flow/PlayerEventType.h"
#include "game/track/cities/GameplayRoadTheme.h"
#include "game/track/powerups/PowerupType.h"

namespace engine {
class Camera;
class ParticleEffect;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class ChaserController;
class PlayerController;
struct LoginResponse;

/// What is counted during one run, and cleared when the next is prepared.
struct RunCounters {
    int currentCoins = 0;
    /// Pickups, not worth: those made under double coins, and those made with no power-up running.
    int doubleXCoins = 0;
    int coinWithoutPowerUp = 0;
    int distanceTravelled = 0;
    /// Whole seconds since the run began, the wait for a revive included.
    int totalGameTime = 0;
    // Seconds of play since the last spawn of each kind.
    int timeAfterDailyTaskSpawn = 0;
    int timeAfterSpeebumpSpawn = 0;
    int timeAfterTrafficSpawn = 0;
    int reviveCount = 0;
    int coinsSpentInRevive = 0;
    int swipeUpCount = 0;
    int swipeDownCount = 0;
    int swipeLeftCount = 0;
    int swipeRightCount = 0;
    int carpetCollectedInGame = 0;
    int feathersCollectedInGame = 0;
    int carpetUsedinGame = 0;
    int headstartUsed = 0;
    double averageFrameRate = 0;
};

/// The hub of the run: turns the screens' requests into game states, makes the runner, and keeps the run's books.
class GameController : public Component {
public:
    using GameState = game::GameState;

    static constexpr float minVehicleSpeedLevel1 = 0.13f;
    static constexpr float maxVehicleSpeedLevel1 = 0.77f;

    /// The old state and the new.
    static inline Event<GameState, GameState> OnGameStateChanged;
    static inline Event<> OnGameStarted;
    static inline Event<> OnPrepareRun;
    static inline Event<> ResetGameDetail;
    static inline Event<> onGameOverScreen;
    /// The vehicles' speed and its maximum.
    static inline Event<float, float> onObstacleSpeedUpdate;
    static inline Event<> leaderBoardShow;
    static inline Event<> onCollectedItemCountValueChange;
    static inline Event<GameplayRoadTheme> onThemeOnStart;
    static inline Event<int> OnThemeChanged;
    static inline Event<int> OnCoinCollected;
    /// 1 while double coins run, else 0.
    static inline Global<int> PowerupCoinsValue;

    static Ref<GameController> GetInstance() { return engine::FindSingleton<GameController>(); }
    /// Whether the first-run tutorial is under way.
    static bool IsTutorialRun() { return GetInstance()->tutorialEnabled; }
    /// False before the gameplay scene is loaded.
    static bool IsInState(GameState state);
    /// Every return to the menu makes a new runner, so do not keep this one. Empty before the gameplay scene.
    static Ref<PlayerController> Runner();
    /// Whether the road is built and the input is being read.
    static bool IsRunReady();

    void GuiEvent(GuiEventType type);
    /// Announces the change, also when the state stays the same.
    void ChangeGameState(GameState state);
    void RaiseOnGameOver();
    void Reset() { obstacleCurrentSpeed = minVehicleSpeedLevel1; }
    void UpdateMovingObstacleSpeed();
    float GetObstacleCurrentSpeed() const { return obstacleCurrentSpeed; }
    void UpdateSkyBoxPosition();
    /// Confetti in front of the camera, for a new high score.
    void PlayCelebration();
    void StopCelebration();

    void CoinEvent();
    void PowerupEvent(PowerupType type);
    void ReduceCoins(int coins);
    void AddReviveCoinsCount(int coins);
    /// The run's counts and play time into the profile, once per run; the game over saves after it.
    void TransferRunToProfile();
    void SetLastCoverDistance();
    void OnReviveDone();
    /// Shows a developer the number, if the scene has a text for it.
    void DebugSpeed(float speed);
    int SessionHighScore() const { return sessionHighScore; }

    /// Looks out for a sign-out from the game services, made from the settings screen.
    void OnGoogleLogout();

    /// A death, a revive and the HUD write this directly, without the announcement.
    GameState currentGameState = GameState::StartMenu;
    GameplayRoadTheme currentRoadTheme = GameplayRoadTheme::Jeddah;
    RunCounters run;
    /// Where the player last gave up a run.
    int lastDistanceCoverd = 0;

    bool tutorialEnabled = false;
    bool powerUpTutorialEnabled = false;
    /// The first-run or the power-up tutorial.
    bool IsAnyTutorialOn() const { return tutorialEnabled || powerUpTutorialEnabled; }
    bool ShowResultScreenTutorial = true;
    bool isUtilButtonPressed = false;
    bool isRestartingGame = false;
    bool isGamePlayed = false;
    bool isHighScoreSoundPlayed = false;

    Ref<PlayerController> playerController;
    Ref<ChaserController> dadChaserController;
    Ref<engine::Camera> mainCamera;
    engine::LayerMask cameraDefaultCullingMask = engine::LayerMask::All();
    // The marks of the opening sequence.
    Ref<Object> intialPushTransform, initialEndTransform, initialTargetTransform, fatherTargetPosition;

private:
    /// A score achievement is asked for once per run at most, until it is granted.
    enum class Report { Due, Sent, Failed, Granted };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void UpdateMethod();
    void StartRun();
    void ResetToMainMenu();
    void CreateCharacter();
    void CreateSorrik();
    void CreateCarpet();
    void PauseForFocusLoss();
    Routine DoPauseScreen();
    Routine ApplyRemoteConfig();

    void ListenToRun();
    Routine PrepareRun();
    void ResetCounters();
    Routine CalculateGameDuration();
    void SetGameplayTimeData();
    void UpdateSessionHighScore();
    void UpdateScore();
    void PlayerEvent(PlayerEventType type, PlayerController& runner);
    void ApplyPowerup(PowerupType type);
    void AddCoins(int coins);
    void ShowCoins() const;
    void SorrikMultiplier(int multiplier);
    void OnSwipe(InputAction action);
    void EnableheadStart();
    void InvokeHeadStart();

    void CheckScoreAchievements(int score);
    void RegisterAnalytics();
    void ReportPowerupProgress(int count);
    void PowerupAchievementCallback(const std::string& id, bool success);

    void NoteSignIn();
    Routine CheckGoogleLogin();
    void HandleSignOut();
    void RegisterLogoutEvent();
    void LoginUser();
    void OnGuestLoggedIn(const LoginResponse& response);
    void OnGuestDetailLoaded();

    engine::Template sonCharacterTemplate, sorrikTemplate, flyingCarpetTemplate;
    Ref<Object> sorrikObject;
    Ref<Object> skyBox;
    Ref<engine::ParticleEffect> reviveDoneEffect;
    std::vector<Ref<engine::ParticleEffect>> celebrationParticles;
    Ref<engine::ui::Text> debugSpeedtext;
    float skyBoxOffset = 0;
    float obstacleCurrentSpeed = minVehicleSpeedLevel1;
    bool playerInitialised = false;
    bool isPreparingRun = false;
    bool isPlayTimeRecorded = true;
    bool wasSignedInToGameServices = false;
    RoutineHandle preparation, durationCount;

    // These two run on from run to run until their achievements take them.
    int coinCollectedCount = 0;
    int totalPowerupCollected = 0;
    int coinValue = 1;
    int coinMultiplier = 1;
    int sorrikMultiplier = 1;
    int sessionHighScore = 0;
    double startTime = 0;
    FrameRateMeter frameRate;
    std::array<Report, 3> scoreReports{};
};

} // namespace game
