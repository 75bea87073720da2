#pragma once

#include "game/track/road/RoadCell.h"

namespace game {

/// Fires hints along the road, each once and in rising order.
class RoadTutorialController {
public:
    static constexpr int LastTutorialIndex = 3;

    static inline Event<int, RoadCell::cellDirection> OnRoadTutorialTriggered;
    static inline Global<int> LatestTutorialTriggered;

    /// False when this hint or a later one has been shown.
    static bool TriggerTutorialIfNotShownYet(int tutorialIndex, RoadCell::cellDirection direction);
    static Routine TriggerTutorialIfNotShowYetDelayed(int tutorialIndex, RoadCell::cellDirection direction,
                                                      float delay);
    /// The hints are shown anew in every launch, so there is nothing to save.
    static void SaveTutorialsDone() {}
};

} // namespace game
