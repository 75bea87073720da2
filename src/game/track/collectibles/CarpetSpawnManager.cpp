/*
 * Books a collected carpet in the profile and in the run's count, frees the item, and then tells
 * the listeners.
 */
#include "game/track/collectibles/CarpetSpawnManager.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

REGISTER_COMPONENT(CarpetSpawnManager);

void CarpetSpawnManager::OnCollected() {
    int& carpets = UserDetail::Profile().carpetCount;
    // A negative stored count is treated as 0, so -3 becomes 1, and the sum stops at the integer
    // limit instead of overflowing.
    carpets = engine::SaturatingSum(std::max(carpets, 0), 1);
    ++GameController::GetInstance()->run.carpetCollectedInGame;
    TakeItem();
    AudioManager::Play(&AudioManager::liveCollect);
    EventConstants::ItemCollected.Broadcast(CollectionType::Carpet);
    EventConstants::PowerUpCollected.Broadcast(AnalyticsPowerup::Carpet);
}

} // namespace game
