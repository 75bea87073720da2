#pragma once

#include "engine/ui/Sprite.h"
#include "game/meta/events/EventPopUp.h"

#include <optional>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class RunEventPlayerProfile;

/// Shows who has won the race, and pays a winning player one of four prizes.
class RunEventWinnerScreen : public EventChildScreen {
public:
    enum class Reward { Coins, Feathers, Carpet, HeadStart };

    void Enable(Component& parentPanel) override;
    /// Ends the race, except for a win that is still to be claimed. A prize that has been drawn is paid.
    void Disable() override;
    void OnBackKeyPressed() override;

private:
    void Bind(Binder& scene) override;
    void OnApplicationPause(bool paused) override;

    void OnClaimClick();
    void OnClaimAnswered(bool success);
    void OnCollectClick();
    void OnClosePanel();
    void PayDrawnReward();

    /// In the order of `Reward`.
    std::vector<engine::ui::Sprite> mainSprites, smallSprites;
    Ref<Object> resultPanel, rewardPanel, closeBtn;
    Ref<engine::ui::Image> mainRewardImg, smallRewardImg;
    Ref<engine::ui::Text> verdictText, countText;
    Ref<engine::ui::Button> claimButton;
    Ref<RunEventPlayerProfile> winnerProfile;

    /// Drawn, and not paid yet.
    std::optional<Reward> _rewardType;
    int _rewardCount = 0;
    bool _isLocalPlayerWinner = false;
    bool isClaiming = false;
};

} // namespace game
