/*
 * Lets the scene's attributes overwrite the run's tuning numbers and publishes one component as
 * the shared instance. Creation also sets that instance, without the check made here.
 */
#include "game/core/common/GlobalSettings.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(GlobalSettings);

void GlobalSettings::SetInstance(GlobalSettings& settings) {
    // A second instance is only logged; it still replaces the first on the next line.
    if (instance)
        DebugLog::PrintError("GlobalSettings already has an instance");
    instance = &settings;
}

void GlobalSettings::Bind(Binder& scene) {
    scene.Value("roadChunkSize", roadChunkSize);
    scene.Value("playerSpeedStart", playerSpeedStart);
    scene.Value("playerSpeedMax", playerSpeedMax);
    scene.Value("playerCameraWobbleFactor", playerCameraWobbleFactor);
    // This and the three values after it are squared, so a radius of 0.32 is written as 0.1024.
    scene.Value("coinCollectDistance", coinCollectDistance);
    scene.Value("coinCollectDistanceRocketBoost", coinCollectDistanceRocketBoost);
    scene.Value("coinMagnetCollectDistance", coinMagnetCollectDistance);
    scene.Value("coinMagnetAttractDistance", coinMagnetAttractDistance);
    scene.Value("playerJumpTime", playerJumpTime);
    scene.Value("playerSuperJumpTime", playerSuperJumpTime);
    scene.Value("playerDuckTime", playerDuckTime);
    scene.Value("playerStumbleTime", playerStumbleTime);
    scene.Value("baseReviveCoinCount", baseReviveCoinCount);
    scene.Value("noChaserDeaths", noChaserDeaths);
    scene.Value("flightHeight", flightHeight);
}

} // namespace game
