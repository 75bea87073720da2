/*
 * Lets a hint through only if its index is above the highest one triggered so far, at once or
 * after a delay.
 */
#include "game/track/road/RoadTutorialController.h"

#include "game/core/common/Log.h"

namespace game {

bool RoadTutorialController::TriggerTutorialIfNotShownYet(int tutorialIndex, RoadCell::cellDirection direction) {
    // After hint 2, hints 1 and 2 are refused and 3 passes.
    if (LatestTutorialTriggered >= tutorialIndex)
        return false;
    LatestTutorialTriggered = tutorialIndex;
    if (!OnRoadTutorialTriggered.IsEmpty()) {
        OnRoadTutorialTriggered.Raise(tutorialIndex, direction);
        Log::PrintLog("TriggerTutorialIfNotShownYet: {}", tutorialIndex);
    }
    return true;
}

Routine RoadTutorialController::TriggerTutorialIfNotShowYetDelayed(int tutorialIndex, RoadCell::cellDirection direction,
                                                                   float delay) {
    co_await engine::Seconds(delay);
    // Checked after the wait, so a hint triggered meanwhile can rule this one out.
    TriggerTutorialIfNotShownYet(tutorialIndex, direction);
}

} // namespace game
