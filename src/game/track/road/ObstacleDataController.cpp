/*
 * Fills one shared map from platform name to layout text when the component is created, and
 * answers lookups from it without needing an instance.
 */
#include "game/track/road/ObstacleDataController.h"

#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(ObstacleDataController);

void ObstacleDataController::Bind(Binder& scene) {
    scene.Value("textAssets", textAssets);
}

void ObstacleDataController::GetData() {
    if (textAssets.empty())
        Log::PrintWarning("obstacleData Cannot find file!");
    else
        obstacleData = engine::LoadJsonAsset<Layouts>(textAssets);
}

std::string ObstacleDataController::GetPlatform(const std::string& key) {
    if (const auto found = obstacleData->find(key); found != obstacleData->end())
        return found->second;
    // An empty key stands for "no platform", so it gives an empty layout without an error.
    if (!key.empty())
        Log::PrintError("Please Add this key in the obstacleData Json Data - {}", key);
    return {};
}

} // namespace game
