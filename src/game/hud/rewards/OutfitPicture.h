#pragma once

#include "engine/saves/Preferences.h"
#include "engine/ui/Sprite.h"
#include "game/core/common/GameConstants.h"

#include <algorithm>
#include <vector>

namespace game {

/// Out of a list with one picture for each character; an id beyond the list takes the nearest.
inline const engine::ui::Sprite& OfCurrentOutfit(const std::vector<engine::ui::Sprite>& pictures) {
    const int outfit = engine::Preferences::GetInt(GameConstants::PreferenceKey::OutFitId, 1);
    return pictures.at(std::clamp<int>(outfit, 1, pictures.size()) - 1);
}

} // namespace game
