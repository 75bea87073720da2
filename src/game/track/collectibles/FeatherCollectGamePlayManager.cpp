/*
 * Books a collected feather in the profile and in the run's count before its events go out, so
 * listeners find both already raised.
 */
#include "game/track/collectibles/FeatherCollectGamePlayManager.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

REGISTER_COMPONENT(FeatherCollectGamePlayManager);

void FeatherCollectGamePlayManager::OnCollected() {
    int& feathers = UserDetail::Profile().FeatherCount;
    // Lifts a negative count to 0 before adding, and holds at the integer limit instead of
    // wrapping round.
    feathers = engine::SaturatingSum(std::max(feathers, 0), 1);
    ++GameController::GetInstance()->run.feathersCollectedInGame;
    TakeItem();
    AudioManager::Play(&AudioManager::liveCollect);
    EventConstants::PowerUpCollected.Broadcast(AnalyticsPowerup::Feather);
    EventConstants::FeatherCollect.Broadcast();
}

} // namespace game
