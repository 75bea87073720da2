/*
 * Watches the runner for one collectible item. Init must first supply the manager; from then on
 * each stateChange event leads to OnCollected, to OnPassed or to nothing, while OnUpdate spins the
 * model.
 */
#include "game/track/collectibles/ICollectibleController.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/collectibles/ICollectibleManager.h"

namespace game {

REGISTER_COMPONENT(CoinBagController);
REGISTER_COMPONENT(FeatherGameplayController);
REGISTER_COMPONENT(LiveController);

namespace {

constexpr float DEGREES_PER_SECOND = 100;

} // namespace

void ICollectibleController::Bind(Binder& scene) {
    scene.Value("collectDistance", collectDistance);
    scene.Field("model", model);
}

void ICollectibleController::Init(ICollectibleManager& owner) {
    manager = owner;
}

void ICollectibleController::OnEnable() {
    PlayerEventHandler::AddToPlayerEvent({this, &ICollectibleController::PlayerEvent});
}

void ICollectibleController::OnDisable() {
    PlayerEventHandler::RemoveFromPlayerEvent({this, &ICollectibleController::PlayerEvent});
}

void ICollectibleController::OnUpdate() {
    if (IsOnRoad())
        model->Rotate({0, DEGREES_PER_SECOND * Time::Delta(), 0});
}

// The manager is empty until the first Init, and between placements the item is out of use, so it
// neither spins nor reacts.
bool ICollectibleController::IsOnRoad() const {
    return manager && manager->IsInUse();
}

void ICollectibleController::PlayerEvent(PlayerEventType eventType, PlayerController& runner) {
    if (eventType != PlayerEventType::stateChange || !IsOnRoad())
        return;
    const Vec3 position = GetObject().Position();
    // Nearness is tested first, so at the default distance an item 0.5 behind the runner is still
    // collected, while one 0.7 behind has been passed. A flying runner collects nothing but can
    // still pass it.
    if (!runner.IsFlying() && glm::distance(runner.Position(), position) < collectDistance)
        manager->OnCollected();
    else if (position.z < runner.Position().z)
        OnPassed();
}

} // namespace game
