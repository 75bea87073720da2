#pragma once

#include "game/Engine.h"

namespace game {

/// The numbers that tune a run. The gameplay scene may set each by an attribute of the same name.
class GlobalSettings : public Component {
public:
    static constexpr float PLAYER_SPEED_INCREMENT_PER_CHUNK = 0.1f;
    static constexpr float PLAYER_STUMBLE_SPEED_REDUCTION = 0.2f;
    static constexpr int MAX_DISTANCE_CLAMP = 1600;
    static constexpr int OBSTACLE_SPEED_INCREMENT_DISTANCE = 200;

    static Ref<GlobalSettings> GetInstance() { return instance; }
    static void SetInstance(GlobalSettings& settings);

    /// The length of a road cell.
    int roadChunkSize = 27;
    float playerSpeedStart = 5;
    float playerSpeedMax = 2;
    float playerCameraWobbleFactor = 0;
    // Squared distances.
    float coinCollectDistance = 0.1024f;
    float coinCollectDistanceRocketBoost = 0.2048f;
    float coinMagnetCollectDistance = 0.2048f;
    float coinMagnetAttractDistance = 8;
    // Seconds.
    float playerJumpTime = 2;
    float playerSuperJumpTime = 1.5f;
    float playerDuckTime = 1;
    float playerStumbleTime = 0.5f;
    int baseReviveCoinCount = 2000;
    bool noChaserDeaths = false;
    float flightHeight = 8;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override { instance = this; }

    static inline Ref<GlobalSettings> instance;
};

} // namespace game
