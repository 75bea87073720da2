#pragma once

#include "game/Engine.h"
#include "game/core/flow/PlayerEventType.h"

namespace game {

class ICollectibleManager;
class PlayerController;

/// A special collectible's item: it spins, and tells its manager when the runner has reached it.
class ICollectibleController : public Component {
public:
    /// For each new placement.
    virtual void Init(ICollectibleManager& owner);

protected:
    void Bind(Binder& scene) override;
    /// On every step for which the item lies behind the runner.
    virtual void OnPassed() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsOnRoad() const;
    void PlayerEvent(PlayerEventType eventType, PlayerController& runner);

    Ref<ICollectibleManager> manager;
    Ref<Object> model;
    float collectDistance = 0.6f;
};

class CoinBagController : public ICollectibleController {};
class FeatherGameplayController : public ICollectibleController {};
class LiveController : public ICollectibleController {};

} // namespace game
