/*
 * Formats the score manager's total score and the store page address from the build settings into
 * one text for the platform's share service.
 */
#include "game/hud/result/ShareScore.h"

#include "game/backend/config/Settings.h"
#include "game/core/flow/ScoreManager.h"
#include "platform/Services.h"
#include "platform/ShareService.h"

namespace game {

void ShareScore() {
    platform::Services::Share().ShareText(
        "TALVEX", fmt::format("I just scored {} in TALVEX! Come you beat my score? \n {}",
                              ScoreManager::GetInstance()->totalScore(), LoadSettings<BuildSettings>().storePageUrl));
}

} // namespace game
