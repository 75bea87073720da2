#pragma once

#include "game/Engine.h"
#include "game/core/flow/PlayerEventType.h"
#include "game/track/powerups/PowerupType.h"

namespace game {

class PlayerController;
class RoadCell;

/// A power-up to be picked up. There is one of each kind, which the spawner moves on and off the road.
class PowerupController : public Component {
public:
    /// The name of its sprite.
    const std::string& Icon() const { return icon; }

    /// Shows it for a new placement.
    void Init();
    /// Moves it there, and a little higher when an obstacle is close by.
    void SetPos(const Vec3& position);
    /// Takes it off the road.
    void ResetPos(const Vec3& position);
    /// Hands it to the runner, wherever it is.
    void MakeAvailableForRevive();

    bool CanCollectPowerup(const PlayerController& runner) const;
    bool HasPowerupPassed(const PlayerController& runner) const;

    PowerupType powerupType = PowerupType::NONE;
    float value = 0;
    /// On the road.
    bool InUse = false;
    /// Where it stands now. Cells that it stood on earlier may still list it.
    Ref<RoadCell> cell;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void PlayerEvent(PlayerEventType eventType, PlayerController& runner);
    void CheckOverlap();

    std::string icon;
    /// The model, its glow and its trigger.
    Ref<Object> look;
    float collectDistance = 0.9f;
    bool hasPowerupMissedByPlayer = false;
    bool canReposition = false;
};

/// The kinds of pickup, by which the spawner can be asked for one.
namespace PowerUp {
class CoinMultiplier : public PowerupController {};
class HeadStart : public PowerupController {};
class Magnet : public PowerupController {};
class ScoreBooster : public PowerupController {};
class SorrikRide : public PowerupController {};
class SuperJump : public PowerupController {};
} // namespace PowerUp

} // namespace game
