#pragma once

#include "engine/ui/Widgets.h"
#include "game/meta/daily/TaskData.h"
#include "game/ui/framework/ScreenBase.h"

namespace game {

/// The daily lamp challenge: a tab for each tier, the day of the streak and the time left.
class DailyRewardScreen : public ScreenBase {
public:
    /// 1 is bronze, 2 silver, 3 gold.
    void OnClickChallengeBtn(int buttonId);
    /// Selects the first tier that has not been claimed.
    void SetScreenData();
    /// Offers the first unclaimed tier, whichever tab is showing, and then the next.
    void HandleRewardCollectionBtnClicks();
    void ActivateClaimRewardScreen();

private:
    using Sprites = std::vector<engine::ui::Sprite>;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowTier(const TaskData& task);
    void ShowMessage(eAllLampTypes tier);
    void SetDayInfo();
    Routine CountDown();

    std::vector<Ref<engine::ui::Button>> tierButtons;
    std::vector<Ref<engine::ui::Image>> lampImages;
    Ref<engine::ui::Image> tierLamp, rewardIcon;
    Ref<engine::ui::Text> titleText, taskText, messageText, rewardCountText, dayText, timerCaption, timerText,
        comeBackText;
    Ref<Object> messagePanel;
    Ref<engine::ui::Button> collectBtn;
    Sprites itemIconsSpriteList, carpetIconSpriteList, allLampSprites;
    engine::ui::Sprite defaultSprite, selectedSprite;
    Color _pendingColor, _nextDayColor;

    RoutineHandle countdown;
};

} // namespace game
