/*
 * Keeps coin swoops coming in a cycle: a random pause, then MoveForward is raised with
 * SorrikFlyBack as its callback, and the end of the swoop calls that to begin the next pause. The
 * isActive flag gates both halves, so once GameplayOver clears it the cycle stops by itself.
 */
#include "game/companion/flight/SorrikCoinCollectionManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"

namespace game {

REGISTER_COMPONENT(SorrikCoinCollectionManager);

namespace {
constexpr float SorrikLowerBoundTime = 5, SorrikUpperBoundTime = 8;
}

void SorrikCoinCollectionManager::Bind(Binder& scene) {
    scene.Value("isActive", isActive);
}

void SorrikCoinCollectionManager::OnEnable() {
    EventConstants::SorrikFlyBack.AddListener({this, &SorrikCoinCollectionManager::SorrikFlyBack});
    EventConstants::GameplayOver.AddListener({this, &SorrikCoinCollectionManager::Deactivate});
}

void SorrikCoinCollectionManager::OnDisable() {
    EventConstants::SorrikFlyBack.RemoveListener({this, &SorrikCoinCollectionManager::SorrikFlyBack});
    EventConstants::GameplayOver.RemoveListener({this, &SorrikCoinCollectionManager::Deactivate});
}

void SorrikCoinCollectionManager::SorrikFlyBack() {
    if (!isActive)
        return;
    Log::Print("[SorrikCoinCollect] :: SorrikFlyBack");
    StartRoutine(SwoopAfterPause());
}

Routine SorrikCoinCollectionManager::SwoopAfterPause() {
    co_await engine::Seconds(engine::Random::Range(SorrikLowerBoundTime, SorrikUpperBoundTime));
    // Checked again because the run may have ended during the five to eight seconds of waiting.
    if (!isActive)
        co_return;
    Log::Print("[SorrikCoinCollect] :: SorrikSwoopDown");
    // SorrikController connects this event to the coin flight's Activate, which keeps the callback
    // until the swoop ends.
    MoveForward.Raise({this, &SorrikCoinCollectionManager::SorrikFlyBack});
}

} // namespace game
