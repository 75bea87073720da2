/*
 * Adds to the common collectible a pattern that is matched at each placement and a report when the
 * runner misses it.
 */
#include "game/track/collectibles/CarpetController.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

REGISTER_COMPONENT(CarpetController);

void CarpetController::Bind(Binder& scene) {
    ICollectibleController::Bind(scene);
    look.Bind(scene);
}

void CarpetController::Init(ICollectibleManager& owner) {
    ICollectibleController::Init(owner);
    look.MatchOutfit();
    hasPowerupMissedByPlayer = false;
}

void CarpetController::OnPassed() {
    // OnPassed comes again on later steps, so the exchange lets only the first one broadcast until
    // Init clears the flag.
    if (!std::exchange(hasPowerupMissedByPlayer, true))
        EventConstants::MissedPowerUp.Broadcast(AnalyticsPowerup::Carpet);
}

} // namespace game
