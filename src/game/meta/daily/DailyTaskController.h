#pragma once

#include "game/Engine.h"
#include "game/core/flow/PlayerEventType.h"

namespace game {

class PlayerController;

/// The lamp on the road: it spins, and is collected when the runner passes through it.
class DailyTaskController : public Component {
public:
    /// Shows it.
    void Init() { look->SetActive(true); }
    void Hide() { look->SetActive(false); }

private:
    void Bind(Binder& scene) override;
    void OnCreate() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void PlayerEvent(PlayerEventType type, PlayerController& runner);

    /// The model and its glow.
    Ref<Object> look;
    Ref<Object> dailyTaskTransform;
};

} // namespace game
