/*
 * Loads the cities' starting states from settings/cities.json; Fields ties each JSON key to the
 * member that holds its value.
 */
#include "game/track/cities/EnvironmentScriptableObject.h"

#include "engine/storage/Json.h"

namespace game {

std::vector<EnvironmentScriptableObject> EnvironmentScriptableObject::LoadAll() {
    return engine::LoadJsonAsset<std::vector<EnvironmentScriptableObject>>("settings/cities.json");
}

void EnvironmentScriptableObject::Fields(engine::JsonFields& f) {
    f("environmentType", environmentType)("isUnlocked", isUnlocked)("isViewed", isViewed)("isIap", isIap);
}

} // namespace game
