#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class AnimatePanel;
class ScoreToBeat;

/// What is on screen during a run: the pause button, the day's lamps, and the next score to beat. It stays open
/// behind the result screen.
class GamePlayScreen : public ScreenBase {
public:
    void Activate() override;
    /// The back key pauses the run instead.
    void Deactivate() override;

    void UpdateLampCounInHud(int count, bool shouldDisplayCountOnScreen);
    /// Picks a friend's score to beat, or else the player's own best.
    void SetNextScore();
    void OpenDebugWindow();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;

    void OnPausepressed();
    void ShowScoreBooster(bool isOn);
    void ShowBanner(Object& banner);

    void ResetScreenData();
    void DisablePanel();
    bool CanShowTarget() const;
    void OnFriendsFetched(int count);
    void TargetOwnBest();
    void SetNextHighScore();
    void UpdateVipUserPanel();
    void OnFriendsScorebeat(int id);

    Ref<engine::ui::Button> pausebutton;
    Ref<engine::ui::Text> scoreMultiplier, lampCountText;
    Ref<Object> highScorePanel, highScoreText, challengeCompleteText;
    Ref<ScoreToBeat> hightScoreToBeat;
    Ref<engine::ui::Image> lampIcon, progfileBgImg;
    Ref<AnimatePanel> lampPanel;
    /// One for each tier of the day's task.
    std::vector<engine::ui::Sprite> allLampSprites;
    /// The ordinary one, then one for each VIP tier.
    std::vector<engine::ui::Sprite> allProfileBgSprites;

    /// The player's best when this run began.
    int highScore = 0;
    /// The server knows of no friend above the present score.
    bool isfriendListNull = false;
    bool IsInitializingChallenege = true;
};

} // namespace game
