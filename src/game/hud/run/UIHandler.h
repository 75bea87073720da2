#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/core/flow/MovementType.h"
#include "game/hud/run/CountUp.h"
#include "game/track/powerups/PowerupType.h"

#include <array>

namespace engine::ui {
class Button;
class Image;
class Rect;
class Text;
} // namespace engine::ui

namespace game {

class ResultScreen;
class RewardScreen;

/// Leads a run on screen from the tap that starts it to the result: the HUD's widgets, pauses and count-downs, the
/// steps of the first-run tutorial, and the books at game over.
class UIHandler : public Component {
public:
    // clang-format off
    enum class ScreenState {
        MainMenu, GamePlay, DailyChallenge, Result, leaderboard, Store, Settings, Revive, Pause, AlertPopUp, Loading,
        Profile, LocaltionSelection,
    };
    // clang-format on

    static constexpr int HEADSTART_PRICE = 1000;

    static inline Event<> onTapToStart, onRestart, onTutorialComplete;
    static inline Event<MovementType> activateTutorial, deactivateTutorial;
    /// With the distance of the run that has ended.
    static inline Event<int> characterUnlock;

    // The runner sets one of these on reaching a tutorial step, and takes that gesture only while it is set.
    static inline Global<bool> isWaitingForSwipeUp, isWaitingForSwipeDown, isWaitingForTiltLeft, isWaitingForTiltRight,
        isWaitingForDoubleTap, isWaitingForPowerCollect;
    /// Only while a screen is answering the back key.
    static inline Global<bool> isBackButtonPressed;

    static Ref<UIHandler> Instance() { return engine::FindSingleton<UIHandler>(); }

    // UIHandler.cpp
    void TapToPlay();
    /// With `isGameQuit` the player goes straight home, without the result screen.
    void ActivateGameOverScreen(bool isGameQuit);
    void RestartGame();
    void BacktoMainMenu();
    void QuitButtonPressed();
    bool CheckScreenActive(ScreenState screen) const;
    bool CheckDarkBGActive() const;
    bool CheckPopupBGActive() const;
    /// How loud the menu's bird should be behind the screens that are open.
    float GetVolume() const;
    bool IsSorrikActive() const;
    static int gameOverCount();
    /// Swaps the result's score for its high-score variant, or back.
    void ShowHighScorePanel(bool isHighScore);
    bool IsHighScorePanelShown() const { return highScorePanel->IsActiveSelf(); }

    // UIHandlerPause.cpp
    /// Starts a run through a count-down, five seconds from now.
    void StartGame();
    void PauseButtonClicked();
    void ResumeButtonClicked();
    void ActivateReviveScreen();
    /// Counts down from three, then runs the action.
    void ReviveTiming(Action revive);
    void Revive();
    void DisablePauseScreenIfOpened();
    /// Stops the count-down under way, and forgets the revive that one was leading to.
    void ResetTimer();
    void RemovePauseInteractabilty();
    void AddPauseInteractabilty();
    void EnablePauseButon();

    // UIHandlerWidgets.cpp
    void EnableHeadstartUI();
    void DisableHeadstartUI();
    void BuyHeadstart();
    void EnableHeadstart();
    void PowerUpCollectHandle(PowerupType type);
    void SetCoinText(std::string_view text);
    void SetScoreText(int newScore);
    void SetSorrikMultiplier(int multiplier);
    /// Fills in the result's coins and score, and stops all that the HUD was doing.
    void CallWhenGameOver(int coins);
    void IncreasCoinAndScoreCountGradually();
    void OnWatchingRewardAdd(int extraCreditedCoinsCount, int currentCoinCount);
    Ref<engine::ui::Rect> CoinDestination() const { return coinCollectedDestinationPoint; }
    void PrintSegmentName(std::string_view) {}

    // UIHandlerTutorial.cpp
    static void CheckTutorialPlayed();
    static void TutorialDebug();
    void StartTutorial();
    void OnTapToContinueClick();
    void PlayPowerupTutorial();

    // UIHandlerRunEnd.cpp
    void UpdateGameDetail(int itemCollected);
    void CheckEnvironmentUnlock();

    Ref<RewardScreen> rewardScreen;
    /// The runner has come out of the opening.
    bool isDestinationReached = false;
    bool showInterstitialAddAfter3Game = false;
    /// The revive under way was paid for with an ad, which earns a power-up.
    bool canProvidePowerUp = false;
    bool isPauseMode = false;
    /// Stays set through a pause, which starts the count-down afresh.
    bool isReviveTimerRunning = false;
    bool isPowerupTutorialActive = false;

private:
    using Button = engine::ui::Button;
    using Image = engine::ui::Image;
    using Sprite = engine::ui::Sprite;
    using Text = engine::ui::Text;

    enum class CountDown { None, Start, Resume, Revive };

    struct TimerBar {
        Ref<Object> panel;
        Ref<Image> icon, fill;
        PowerupType shown = PowerupType::NONE;
    };

    // UIHandler.cpp
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;
    bool IsAnyActive(std::initializer_list<ScreenState> states) const;
    /// Where a run is asked for, from the menu or after a game over: the HUD reads 0 from here on, and `intoRun`
    /// follows, after the bird's lesson where it is due. Returns whether the lesson came first. A run started from the
    /// scene (`StartGame`) comes to `OpenRun` without it.
    bool BeginRun(Action intoRun);
    void TapToPlayCallback();
    void OpenRun();
    void Play();
    void RestartGameCallback();
    void CountGameOver();
    void ClearRun();
    void AbandonRun();

    // UIHandlerPause.cpp
    void TapToStart();
    void EnablePauseScreen();
    void UpdateReviveUsedCount() { ++totalRevivesUsedInOneGame; }
    void BeginCountDown(CountDown kind, Routine steps);
    void EndCountDown();
    void ShowCountDownImage(int digit);
    Routine CountInRealTime();
    Routine StartCountDown();
    Routine ResumeCountDown();
    Routine ReviveCountDown();

    // UIHandlerWidgets.cpp
    void BindWidgets(Binder& scene);
    /// The HUD's score and coins, for a new run.
    void ZeroCounters();
    void ShowHeadstartCount();
    void RefreshHeadstartButtons();
    Sprite PowerUpIcon(PowerupType type) const;
    Routine RunTimerBar(int slot, PowerupType type);
    void StartCoinCount();
    Routine CountCoins();
    Routine CountScore();

    // UIHandlerTutorial.cpp
    Routine BeginTutorialStart();
    Routine TeachGesture(MovementType gesture);
    Routine BeginPowerupTutorial();
    void CloseInformation();

    // UIHandlerRunEnd.cpp
    void CheckAchievements();
    void RegisterAnalytics();

    /// The screens' ids, one for each `ScreenState`.
    std::vector<std::string> screens;
    Ref<ResultScreen> gameOverPanel;
    Ref<Object> normalScorePanel, highScorePanel;
    Ref<Button> pauseButton;
    /// A run has begun whose books are not closed yet.
    bool isRunOpen = false;

    Ref<Object> countDownPanel, headstartBlocker;
    /// By digit.
    std::vector<Ref<Object>> countDownImages;
    CountDown countDown = CountDown::None;
    RoutineHandle countDownRoutine;
    Action reviveTimer;
    int totalRevivesUsedInOneGame = 0;

    Ref<Text> coinsText, hudScoreText, headstrtText, coinTextInGameOver, scoreText, highScoreText;
    Ref<Object> coinMultiplierParent;
    Ref<Image> coinMultiplierImage;
    Ref<Button> headstartBtn, buyHeadStart;
    Ref<engine::ui::Rect> coinCollectedDestinationPoint;
    std::array<TimerBar, 2> timerBars;
    std::vector<Sprite> coinMultiplierSprites, carpetSprite;
    Sprite heart, rocket, x2xBooster, magnet, headStart, scoreBooster, superJump;
    CountUp coinCountUp, scoreCountUp;
    int oldScore = 0;
};

} // namespace game
