/*
 * Loads the list of bundle records when the scene is bound and files it by bundle id, so that the
 * current record is a single lookup.
 */
#include "game/backend/config/AppConfig.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(AppConfigController);

const AppConfig& AppConfigController::GetCurrentAppConfig() {
    return Instance()->configs.at(Instance()->currentBundleID);
}

void AppConfigController::Bind(Binder& scene) {
    std::string file;
    scene.RequiredValue("appConfigs", file);
    scene.RequiredValue("currentBundleID", currentBundleID);
    // A later record with the same id replaces the earlier one.
    for (const AppConfig& config : engine::LoadJsonAsset<std::vector<AppConfig>>(file))
        configs[config.bundleID] = config;
}

} // namespace game
