#pragma once

#include "engine/dates/DateTime.h"
#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine {
class Template;
}

namespace engine::ui {
class Button;
class Group;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ButtonCtc;
class ExternalHomeScreenButtonHandler;
class TutorialBlocker;
struct DailyRewardResponse;
struct RewardAdResponse;

/// The hub between runs: the player's counters, tap to play, and the doors to every menu. It stays active under
/// them.
class MainMenuScreen : public ScreenBase {
public:
    static inline Event<> leaderBoardShow;
    static inline Event<const DailyRewardResponse&> dailyReward;

    static Ref<MainMenuScreen> GetInstance() { return engine::FindSingleton<MainMenuScreen>(); }

    /// Starts the pop-up queue afresh, also when it is showing already.
    void Activate() override;
    /// On the back key it stays, and asks whether to quit.
    void Deactivate() override;

    /// Refreshes every counter.
    void SetScrenData();
    /// Works out the badge on the door to the cities.
    void CheckLocationUnlock();
    /// Dropped when both holders are full.
    void AddButtons(const engine::Template& button, Action onClick);
    void SetDebug();

    void SetRewardAdBtn();
    /// Shows a sample reward without an ad.
    void Demo();

private:
    using Button = engine::ui::Button;
    using Sprite = engine::ui::Sprite;
    using Text = engine::ui::Text;

    // MainMenuScreen.cpp
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void Listen(bool listening);
    void SetScreenOnEnable();
    void ShowTapToPlay() { tapToPlayButtonPanel->SetActive(true); }
    void ShowBars(bool shown);
    void EnableTutorialPanel();
    void LocalizeText();
    void OnLanguageChange();
    void OnCoinCountChange();
    void OnCharacterChange(int playerId);
    Routine StartNotificationQueue();
    Routine CallToAction();

    // MainMenuScreenDoors.cpp
    void BindDoors(Binder& scene);
    void StartGame();
    void SyncUser();
    void OnAchievementButtonClick();
    void OngoogleLogin(const std::string& googleId, const std::string& name);

    // MainMenuScreenAds.cpp
    void BindAds(Binder& scene);
    Routine WatchConnection();
    void AskAdStatus(Action mayWatch, Action mayNot);
    void ShowAdButton(bool available);
    void DisableAdsBtn() { ShowAdButton(false); }
    void MakeInteractableAdBtn() { ShowAdButton(true); }
    void OnRewardAdBtnClick();
    void PlayAd();
    void LeaveAd();
    void OnRewardAdSuccess();
    void OnRewardAdFailure();
    void ShowAdReward(const RewardAdResponse& reward);

    // MainMenuScreenSorrik.cpp
    void BindSorrik(Binder& scene);
    void CheckSorrikFeedTutorial();
    void CheckSorrikState();
    void OnSetSorrikPosition(Vec3) { CheckSorrikState(); }
    void ShowSorrikActivatePopup();
    void DisableSorrikActivatePopup();
    void enableTutorialInfo();
    void ShowGuidedFeed();
    void EndFeedGuidance();
    void OnSorrikFeedTutorialComplete();
    void SorrikFeedTimeEnd(bool timeActive);
    static void CheckSorrikAttributeUpgardeAndSetnitification();

    Ref<Button> TaptoPlayButton, goalButton, missionAndChallengeBtn, syncBtn;
    Ref<Object> tapToPlayButtonPanel, topPanel, bottomPanel, locationUnlockedNotifyPanel, debugpanel;
    Ref<Text> tapToStart, coinCountText, carpetCountText, featherCountText, highScoreText, userId, userid;
    Ref<engine::ui::Image> carpetImage;
    std::vector<Sprite> carpetSprite;
    /// English, then Arabic.
    std::vector<Sprite> localizedGoalSprite;
    std::vector<Ref<ButtonCtc>> buttonCtcList;
    Ref<ExternalHomeScreenButtonHandler> externalButtonHandlerOne, externalButtonHandlerTwo;
    RoutineHandle connectionWatch, callToAction;
    engine::DateTime pausedAt;
    bool isWaitingForSignInCallBack = false;

    Ref<Button> rewardAdBtn, adBtn;
    Ref<engine::ui::Group> rewardAdOpacity;

    Ref<Object> sorrikActivatePanel, sorrikFeedBtn, feedBadge;
    Ref<Object> tutorialFoodFeedHandIcon, tutorialInfoText, tutorialDisableClick;
    Ref<Text> totalPetFoodCount;
    Ref<TutorialBlocker> tutorialBlocker;
};

} // namespace game
