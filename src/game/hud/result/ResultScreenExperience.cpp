/*
 * Turns a finished run into experience, pays it into the profile and plays it back as a filling
 * bar. UpdateXpData computes and stores everything at once, leaving in progress the level bands
 * that the routines merely replay. StartXpFill then runs FillXpBar, which starts a CountXp for
 * each band and ends with the level-up screen if one is owed. A player who leaves early goes
 * through ShowOwedLevelUp, which cuts the replay short. Opening the level-up clears isLevelUpOwed,
 * so the two routes don't both show it.
 */
#include "game/hud/result/ResultScreen.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/hud/rewards/LevelupScreen.h"
#include "game/hud/run/CountUp.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

namespace {

// The first level-up is held back until the player has met the Sorrik's tab.
constexpr int FIRST_LEVEL_UP_XP = 100;
constexpr int TUTORIAL_XP_CAP = 90;

constexpr char REMINDER_KEY[] = "CanSetSorrikNotification";
constexpr float REMINDER_SHARE = 0.9f;
constexpr float FILL_SPEED = 0.1f;
constexpr float FILL_TOLERANCE = 0.01f;
constexpr float PAUSE_BETWEEN_LEVELS = 0.5f;

const SorrikLevelScriptableObject& Levels() {
    return ScriptableObjectLoader::Instance()->SorrikLevelData();
}

int XpOfLevel(int level) {
    return Levels().GetSorrikLevelData(level).value().Xp;
}

} // namespace

void ResultScreen::BindExperience(Binder& scene) {
    scene.Field("levelCountText", levelCountText);
    scene.Field("xpText", xpText);
    scene.Field("xpImgFiller", xpImgFiller);
    scene.Field("vipPanelImg", vipPanelImg);
    scene.Field("vipPanelText", vipPanelText);
    scene.RequiredValue("allVipPanels", allVipPanels);
    scene.RequiredValue("allVipTextColors", allVipTextColors);
}

void ResultScreen::UpdateXpData(int coins, int travelledDistance, int powerUpsCount, bool isHeadStartUsed) {
    UserData& profile = UserDetail::Profile();
    runHadCoins = coins != 0;

    int total = CalculateXp(profile.xp, {coins, travelledDistance, powerUpsCount, isHeadStartUsed});
    if (GameController::GetInstance()->ShowResultScreenTutorial && profile.level == 1 && total >= FIRST_LEVEL_UP_XP)
        total = TUTORIAL_XP_CAP;
    Log::Print("Total XP: {}", total);
    // The cap above can put the total below the stored experience; the max then makes the gain
    // zero instead of negative.
    engine::AddSaturating(total, VipBonus(std::max(total - profile.xp, 0)));

    // Needs the old level and experience, so it comes before the profile is overwritten.
    progress = CalculateProgress(Levels(), profile.level, profile.xp, total);
    isLevelUpOwed = progress.isLevelUp();
    afterLevelUp = {};
    profile.xp = total;
    profile.level = std::max(profile.level, progress.newLevel());
    engine::AddSaturating(profile.FeatherCount, progress.levelUpReward);
    // If the new level's Xp is 200, the key becomes 1 from a total of 180 and 0 below that.
    engine::Preferences::SetInt(REMINDER_KEY, REMINDER_SHARE * XpOfLevel(progress.newLevel()) <= total);

    const XpData& first = progress.xpData.front();
    ShowLevel(first.curLevel);
    ShowXp(first.initialXpCount, first.maxXpCount);
    xpImgFiller->SetFillAmount(first.initialXpSliderValue());
}

int ResultScreen::VipBonus(int gain) {
    const UserData& profile = UserDetail::Profile();
    vipPanelImg->GetObject().SetActive(false);
    if (!profile.is_vip_user)
        return 0;
    const VIPData tier = profile.currentVipData.value_or(VIPData{.id = -1});

    // A tier outside the list loses only its badge; the bonus is still worked out below.
    if (tier.id < 0 || tier.id >= std::ssize(allVipPanels)) {
        Log::PrintError("Vip User Error: the tier has no badge");
    } else if (tier.extraXpPercent != 0) {
        vipPanelImg->GetObject().SetActive(true);
        vipPanelImg->SetSprite(allVipPanels.at(tier.id));
        vipPanelText->SetText(
            fmt::format("{:g}% {}", tier.extraXpPercent * 100, Localizer::GetLocalizedValue_N("EXTRA")));
        vipPanelText->SetColor(allVipTextColors.at(tier.id));
    }
    // extraXpPercent is a fraction: 0.25 shows as 25% and adds 12 to a gain of 50, the half being
    // cut off.
    return static_cast<int>(tier.extraXpPercent * gain);
}

void ResultScreen::ShowLevel(int level) {
    levelCountText->SetText(fmt::format("{}\n{}", Localizer::GetLocalizedValue_N("LEVEL"), level));
}

void ResultScreen::ShowXp(int count, int max) {
    xpText->SetText(ProgressText(count, max));
}

// At the top level nothing is animated. A level-up that led there stays owed, and ShowOwedLevelUp
// opens it when the player moves on.
void ResultScreen::StartXpFill() {
    if (progress.newLevel() < Levels().MaxLevelData()) {
        xpFill = StartRoutine(FillXpBar());
        return;
    }
    ShowLevel(progress.newLevel());
    xpText->SetKey("MAX");
    xpImgFiller->SetFillAmount(1);
}

Routine ResultScreen::FillXpBar() {
    for (const XpData& entry : progress.xpData) {
        if (&entry != &progress.xpData.front()) {
            co_await engine::Seconds(PAUSE_BETWEEN_LEVELS);
            xpImgFiller->SetFillAmount(0);
        }
        ShowLevel(entry.curLevel);
        // Two counters would both write to the label, so the previous band's one ends first.
        xpCountCoroutine.Stop();
        xpCountCoroutine = StartRoutine(CountXp(entry));

        // Each frame closes a larger share of what is left.
        const float target = engine::Clamp01(entry.finalXpSliderValue());
        // fillTime grows by 0.1 a second and starts again for each band: after one second a frame
        // closes a tenth of the remaining gap, after two a fifth. The bar only nears its target
        // this way, so the loop ends within 0.01 of it.
        for (float fillTime = 0; std::abs(xpImgFiller->FillAmount() - target) >= FILL_TOLERANCE;) {
            fillTime += Time::Delta() * FILL_SPEED;
            xpImgFiller->SetFillAmount(std::lerp(xpImgFiller->FillAmount(), target, engine::Clamp01(fillTime)));
            co_await engine::NextFrame();
        }
    }
    if (isLevelUpOwed) {
        // The player may have gone to the shop meanwhile.
        co_await engine::Until([this] { return ScreenFactory::Instance()->currentScreen().Get() == this; });
        LevelUpAnimation();
    }
    engine::Preferences::SetInt(GameVariables::IS_XP_PURCHASED, 0);
}

// Takes its band by value, since the routine keeps it across frames in which progress may be
// replaced.
Routine ResultScreen::CountXp(XpData entry) {
    CountUp count{entry.initialXpCount, entry.finalXpCount,
                  CountUp::CalculateAdder(1, entry.finalXpCount - entry.initialXpCount)};
    while (count.Advance()) {
        ShowXp(count.value, entry.maxXpCount);
        co_await engine::NextFrame();
    }
    ShowXp(count.target, entry.maxXpCount);
}

// True means the level-up has opened and `then` is kept for its end. On false `then` is dropped,
// and the caller has to go on itself.
bool ResultScreen::ShowOwedLevelUp(Action then) {
    if (!isLevelUpOwed || !IsActive())
        return false;
    // The bar jumps to where it was going.
    xpFill.Stop();
    xpCountCoroutine.Stop();
    const XpData& last = progress.xpData.back();
    ShowLevel(last.curLevel);
    ShowXp(last.finalXpCount, last.maxXpCount);
    xpImgFiller->SetFillAmount(engine::Clamp01(last.finalXpSliderValue()));
    // FillXpBar was stopped and may not have reached its own reset, so it is done here.
    engine::Preferences::SetInt(GameVariables::IS_XP_PURCHASED, 0);
    afterLevelUp = std::move(then);
    LevelUpAnimation();
    return true;
}

// With bands for levels 3, 4 and 5, the level-up screen is given band 4. A single band would make
// the unsigned index wrap and at() throw, so call this only when a level-up is owed.
void ResultScreen::LevelUpAnimation() {
    isLevelUpOwed = false;
    isPlayingLevelUp = true;
    // The screen fills the band that led to the new level and then names it, even after several levels in one run.
    const XpData& lastBand = progress.xpData.at(progress.xpData.size() - 2);
    ScreenFactory::Instance()->Activate<LevelupScreen>()->SetLevelupdata(
        lastBand.curLevel, lastBand.initialXpCount, lastBand.maxXpCount, progress.levelUpReward,
        {this, &ResultScreen::OnLevelUpAnimationComplete});
}

void ResultScreen::OnLevelUpAnimationComplete() {
    ScreenFactory::Instance()->Deactivate<LevelupScreen>();
    isPlayingLevelUp = false;
    if (progress.previousLevel() == 1)
        PlayUpgradeTutorial();
    // The first upgrade's lesson keeps the player here; otherwise he goes where he was going.
    const Action then = std::exchange(afterLevelUp, {});
    // Empty when the bar itself led to the level-up; the player then stays on this screen.
    if (then && !isplayingUpgradeTutorial)
        then();
}

} // namespace game
