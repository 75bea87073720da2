#pragma once

#include "game/track/cities/GameplayRoadTheme.h"

#include <vector>

namespace engine {
class JsonFields;
}

namespace game {

/// A city as a new player finds it.
struct EnvironmentScriptableObject {
    GameplayRoadTheme environmentType = GameplayRoadTheme::Jeddah;
    bool isUnlocked = false;
    bool isViewed = false;
    /// Sold in the store.
    bool isIap = false;

    static std::vector<EnvironmentScriptableObject> LoadAll();
    void Fields(engine::JsonFields& f);
};

using EnvironmentTheme = EnvironmentScriptableObject;

} // namespace game
