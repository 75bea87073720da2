/*
 * Ties a task to its manager, which Activate stores before listening starts because a completed
 * task reports back through it.
 */
#include "game/meta/missions/BaseMission.h"

#include "game/meta/missions/MissionManager.h"

namespace game {

void BaseMission::Activate(MissionManager& manager) {
    missionManager = manager;
    StartListening();
}

void BaseMission::OnRunEnded() {
    if (FinishIn() == Mission::Complete::SingleRun)
        SetCurrentCount(0);
}

void BaseMission::OnCompleted() {
    missionManager->OnMissionComplete(*this);
}

} // namespace game
