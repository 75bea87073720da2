#pragma once

#include "game/Engine.h"

namespace game {

/// What is known of one lane while obstacles are laid out in it.
struct ObstacleTrack {
    int id = 0;
    int lane = 0;
    bool isObstaclesinCurrentLane = false;
    bool IsObstaclesinPreviousLane = false;
};

/// Names a file of obstacles for tools; the road reads its own layouts.
class ObstacleSpawnManager : public Component {
public:
    static Ref<ObstacleSpawnManager> GetInstance() { return engine::FindSingleton<ObstacleSpawnManager>(); }

    std::string obstacleJsonFile;

private:
    void Bind(Binder& scene) override;
};

} // namespace game
