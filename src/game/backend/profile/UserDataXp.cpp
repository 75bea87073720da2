/*
 * Adds experience, grants the levels it reaches in one pass and shows a single level-up screen for
 * all of them.
 */
#include "game/backend/profile/UserData.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/GameVariables.h"
#include "game/hud/rewards/LevelupScreen.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

void UserData::UpdateXp(int uXP) {
    engine::AddSaturating(xp, uXP);
    const SorrikLevelScriptableObject& levels = ScriptableObjectLoader::Instance()->SorrikLevelData();
    const int oldLevel = level;
    int reward = 0;
    // The thresholds are compared with the total experience, which is not used up. With thresholds
    // of 100 and 250 for the next two levels, a total of 260 earns both. A level absent from the
    // table ends the loop.
    for (auto next = levels.GetSorrikLevelData(engine::SaturatingSum(level, 1)); next && next->Xp <= xp;
         next = levels.GetSorrikLevelData(engine::SaturatingSum(level, 1))) {
        ++level;
        reward += next->SkillPoint;
    }
    if (level == oldLevel)
        return;

    engine::AddSaturating(FeatherCount, reward);
    engine::Preferences::SetBool(GameVariables::IS_XP_PURCHASED, true);
    // The span is the distance between the new level's threshold and the one before, so both must
    // be in the table: `value()` throws on an empty entry.
    const int span = levels.GetSorrikLevelData(level).value().Xp - levels.GetSorrikLevelData(level - 1).value().Xp;
    ScreenFactory::Instance()->Activate<LevelupScreen>()->SetLevelupdata(
        level - 1, xp, span, reward, [] { ScreenFactory::Instance()->Deactivate<LevelupScreen>(); });
}

} // namespace game
