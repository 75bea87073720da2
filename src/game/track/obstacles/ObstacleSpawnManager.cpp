/*
 * Reads the obstacle file's name from the scene and stores it, without opening the file.
 */
#include "game/track/obstacles/ObstacleSpawnManager.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(ObstacleSpawnManager);

void ObstacleSpawnManager::Bind(Binder& scene) {
    scene.Value("obstacleJsonFile", obstacleJsonFile);
}

} // namespace game
