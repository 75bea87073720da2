/*
 * Plays a level-up in two stages. SetLevelupdata fills in the labels and starts the bar; once it
 * is full the new level number appears, and a second later the reward panel replaces the
 * experience panel. From then on DeactivateRewardPanel responds, hiding the reward and handing
 * control back to the caller through the stored callback.
 */
#include "game/hud/rewards/LevelupScreen.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/hud/rewards/ProgressbarFiller.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(LevelupScreen);

namespace {
constexpr float REWARD_DELAY = 1;
/// Feathers are explained with the first that the player earns.
constexpr int EXPLAINED_LEVEL = 2;
} // namespace

void LevelupScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("levelTxt", levelTxt);
    scene.Field("rewardFeatherCount", rewardFeatherCount);
    scene.Field("levelRewardInfoTxt", levelRewardInfoTxt);
    scene.Field("levelRewardTxt", levelRewardTxt);
    scene.Field("xpPanel", xpPanel);
    scene.Field("rewardPanel", rewardPanel);
    scene.Field("levelUpXpFiller", levelUpXpFiller);
    scene.Field("portrait", portrait);
    scene.RequiredValue("normalPortrait", normalPortrait);
    scene.RequiredValue("goldenPortrait", goldenPortrait);
    scene.Operation("DeactivateRewardPanel", {this, &LevelupScreen::DeactivateRewardPanel});
}

void LevelupScreen::SetLevelupdata(int lastLevel, int minValue, int maxValue, int levelupReward, Action isDone) {
    onComplete = std::move(isDone);
    // Until the reward is on show the panel cannot be dismissed, so the caller's callback does not
    // run while the bar is filling.
    canDeactivate = false;
    ShowLevel(lastLevel);
    // With a lastLevel of 4 the reward heading already names level 5, while the level label stays
    // at 4 until the bar is full.
    levelRewardTxt->SetText(fmt::format("{}  {}", Localizer::GetLocalizedValue_N("LEVELUP_REWARD"), lastLevel + 1));
    levelRewardInfoTxt->SetText(fmt::format("{} {} {}", Localizer::GetLocalizedValue_N("LEVEL_REWARD_TUTORIAL_2"),
                                            levelupReward, Localizer::GetLocalizedValue_N("LEVEL_REWARD_TUTORIAL_1")));
    rewardFeatherCount->SetText(CountText(levelupReward));
    rewardPanel->SetActive(false);
    xpPanel->SetActive(true);
    portrait->SetSprite(UserDetail::Profile().HasGoldenSorrik() ? goldenPortrait : normalPortrait);

    // Captures lastLevel by value, since it runs after this method has returned.
    const auto whenFull = [this, lastLevel] {
        ShowLevel(lastLevel + 1);
        engine::CallAfter(REWARD_DELAY, {this, &LevelupScreen::OnLevelProgresscomplete});
    };
    levelUpXpFiller->SetFillData(minValue, maxValue, {this, whenFull});
}

void LevelupScreen::ShowLevel(int level) {
    // Labels are laid out in their language's direction, which puts the number to the left of the Arabic word.
    levelTxt->SetText(fmt::format("{}  {}", Localizer::GetLocalizedValue_N("LEVEL"), level));
}

void LevelupScreen::OnLevelProgresscomplete() {
    xpPanel->SetActive(false);
    rewardPanel->SetActive(true);
    // Compared with the profile's level and not with lastLevel, so the explanation depends on what
    // the profile holds at this moment.
    levelRewardInfoTxt->GetObject().SetActive(UserDetail::Profile().level == EXPLAINED_LEVEL);
    canDeactivate = true;
}

void LevelupScreen::DeactivateRewardPanel() {
    // Lets one press through for each level-up, so a second one cannot call onComplete again.
    if (!std::exchange(canDeactivate, false))
        return;
    AudioManager::PlayButtonSound();
    rewardPanel->SetActive(false);
    onComplete();
}

} // namespace game
