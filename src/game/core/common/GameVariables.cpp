/*
 * Keeps the temporary user id in the preferences, so each read and write goes there and no copy is
 * held here.
 */
#include "game/core/common/GameVariables.h"

#include "engine/saves/Preferences.h"
#include "game/core/common/GameConstants.h"

namespace game::GameVariables {

int TempUserId() {
    return engine::Preferences::GetInt(GameConstants::PreferenceKey::TempUserId);
}

void SetTempUserId(int id) {
    engine::Preferences::SetInt(GameConstants::PreferenceKey::TempUserId, id);
}

} // namespace game::GameVariables
