#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ProgressbarFiller;

/// Celebrates a new level of the Sorrik: first the experience bar fills, then the reward shows.
class LevelupScreen : public ScreenBase {
public:
    static Ref<LevelupScreen> GetInstance() { return engine::FindSingleton<LevelupScreen>(); }

    /// The caller opens the screen first, and closes it again in `isDone`.
    void SetLevelupdata(int lastLevel, int minValue, int maxValue, int levelupReward, Action isDone);
    void DeactivateRewardPanel();

private:
    void Bind(Binder& scene) override;
    void ShowLevel(int level);
    void OnLevelProgresscomplete();

    Ref<engine::ui::Text> levelTxt, rewardFeatherCount, levelRewardInfoTxt, levelRewardTxt;
    Ref<Object> xpPanel, rewardPanel;
    Ref<engine::ui::Image> portrait;
    engine::ui::Sprite normalPortrait, goldenPortrait;
    Ref<ProgressbarFiller> levelUpXpFiller;
    Action onComplete;
    bool canDeactivate = false;
};

} // namespace game
