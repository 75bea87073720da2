#pragma once

#include "game/Engine.h"
#include "game/core/flow/PlayerEventType.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class PlayerController;
class RoadCell;

/// One coin. It has no collider: on each of the runner's steps it measures how near the runner is.
class CoinController : public Component {
public:
    enum class CoinValue { One = 1, Two };

    /// The runner has picked up a coin, at that place.
    static inline Event<CoinValue, Vec3> CoinEvent;

    void Init(RoadCell& cell);
    void EnableMesh(bool visible);
    bool IsShown() const;
    void IncreaseCoinValue() { coinValue = CoinValue::Two; }
    void DecreaseCoinValue() { coinValue = CoinValue::One; }

    // The Sorrik's way of taking a coin: it flies to the HUD's counter, and raises no `CoinEvent`.
    bool CanCollectCoin(const Vec3& collector) const;
    void CollectCoin();

    /// Taken by the Sorrik.
    bool isCollected = false;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateMethod();
    void PlayerEvent(PlayerEventType eventType, PlayerController& runner);
    bool IsReachedBy(const PlayerController& runner);
    bool FitsBoostState(const PlayerController& runner) const;
    bool CanCollectCoinsWithMagnet(const PlayerController& runner, float sqrDistance) const;
    bool PullTowards(const Vec3& target);
    void PickUp();
    void ReturnHome() { GetObject().SetLocalPosition(originalPos); }
    void MoveTowardsCoinCount() const;

    Ref<engine::ModelRenderer> coinRenderer;
    Ref<RoadCell> belongedTo;
    CoinValue coinValue = CoinValue::One;
    Vec3 originalPos{0};
    /// Lies in the sky, and is seen and taken only in a rocket flight.
    bool isFlightCoin = false;
    bool isRoofCoin = false;
    bool attracted = false;
    /// Road units for each pull of the magnet.
    float currentVelocity = 0;
};

} // namespace game
