#pragma once

#include "engine/ui/Sprite.h"
#include "game/hud/result/Experience.h"
#include "game/hud/revive/ReviveType.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Scroll;
class Text;
} // namespace engine::ui

namespace game {

class AnimatePanel;
class CoinAnimation;

/// Follows every finished run: pays its experience, shows what it earned, and leads on to the next. Its second tab
/// is the Sorrik's profile, which two tutorials introduce.
class ResultScreen : public ScreenBase {
public:
    static inline Event<int /*rewardcount*/> onCompletetwoGameplaywithoutoSorrik;

    // ResultScreen.cpp
    void Activate() override;
    void Deactivate() override;
    void OnBackKeyPressed() override;
    /// Sends coins flying to the balance, if the score tab is showing.
    void AnimateCoins();
    /// Unfolds the request to feed the Sorrik if he is hungry, or folds it away.
    void CheckIfSorrikIsEnabled(bool shouldEnable, bool shouldSuddenReset);
    void SetHighScoreAlpha(float alpha);

    // ResultScreenExperience.cpp
    /// Pays the run's experience and its level-ups into the profile. Comes before the screen is opened.
    void UpdateXpData(int coins, int travelledDistance, int powerUpsCount, bool isHeadStartUsed);

    // ResultScreenActions.cpp
    void RestartGame();
    void BackToMainMenu();
    bool CheckScreenActive() const;

    // ResultScreenAccount.cpp
    /// As a guest.
    void LoginUser(Action isDone);
    /// Links the social account to the one that is signed in.
    void ForceLinkAccount(Action isDone);
    void RefreshFriendsHighScore();
    static bool CanCollectDailyReward();

private:
    using Image = engine::ui::Image;
    using Sprite = engine::ui::Sprite;
    using Text = engine::ui::Text;

    enum class Tab { Score, Sorrik };
    enum class TutorialStep { None, OpenTab, AboutSorrik };
    enum class PanelState { FacebookLeaderBoard, GoogleLeaderBoard };

    // ResultScreen.cpp
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void PanelButtonOnClick(Tab tab);
    void ShowInterstitial();
    void OnInterstitialAddClosed();
    /// Pays the finished tiers of the day's lamp task one by one, then plays the opening.
    void PlayTransitionEffect();
    void GraduallyIncreaseCoinCountAndXp();
    Routine PlayResultSounds();

    // ResultScreenExperience.cpp
    void BindExperience(Binder& scene);
    int VipBonus(int gain);
    void ShowLevel(int level);
    void ShowXp(int count, int max);
    void StartXpFill();
    Routine FillXpBar();
    Routine CountXp(XpData entry);
    void LevelUpAnimation();
    void OnLevelUpAnimationComplete();
    /// Shows a level-up that the bar has not reached yet, then goes on with `then`. False when none is owed.
    bool ShowOwedLevelUp(Action then);

    // ResultScreenTutorial.cpp
    void BindTutorial(Binder& scene);
    void BeginTutorials();
    void EndTutorials();
    void ActivateTutorialPanel(TutorialStep step);
    void ActivateTutorialOneScreen();
    void CheckSorrikTutorial();
    void ActivateSecondTutorialPanel() { ActivateTutorialPanel(TutorialStep::AboutSorrik); }
    void ActivateSorrikInfo();
    void PlayUpgradeTutorial();
    void ActivateUpgradeTutorial();
    void OnTutorialComplete();
    void DisableTutorialInfo();

    // ResultScreenActions.cpp
    void BindActions(Binder& scene);
    void PlayAgain();
    void LeaveForHome();
    void ShowAdButton();
    void OnAdButtonPressed();
    void RewardAdSuccess(ReviveType);
    void ShareOnCLick();
    void MainmenuOnClick();
    void StoreOnClick();
    void BoostOnclick();

    // ResultScreenAccount.cpp
    void OnFacebookLoginClick();
    void SetDailyReward();
    void ShowGlobalLeaderBoard();
    Routine WatchInternet();

    Ref<Text> coinCount, coinText, highScoreText;
    Ref<Object> scorePanel, SorrikPanel, sorrikBtn, adBtn;
    Ref<Image> scoreBtnImg, sorrikBtnImg, highScoreGradient;
    Sprite defaultSprite, selectedSprite;
    Ref<engine::ui::Scroll> scrollrect;
    Ref<CoinAnimation> coinAnimator;
    Ref<AnimatePanel> sorrikEnableMessage;
    int shownBalance = 0;

    Ref<Text> levelCountText, xpText, vipPanelText;
    Ref<Image> xpImgFiller, vipPanelImg;
    // By VIP tier.
    std::vector<Sprite> allVipPanels;
    std::vector<Color> allVipTextColors;
    LevelProgress progress{.xpData = {XpData()}};
    RoutineHandle xpFill, xpCountCoroutine;
    bool runHadCoins = false;
    bool isPlayingLevelUp = false;
    // From the run's payment until the level-up screen opens.
    bool isLevelUpOwed = false;
    Action afterLevelUp;

    Ref<Object> tutorialPanel, tutorial_1, tutorial_2, tutorial_4;
    bool isplayingUpgradeTutorial = false;

    PanelState currentButtonState = PanelState::FacebookLeaderBoard;
    bool isClaimRewardEnabled = false;
};

} // namespace game
