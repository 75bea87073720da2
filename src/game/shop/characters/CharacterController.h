#pragma once

#include "game/Engine.h"

namespace game {

/// Counts each run's distance towards the first character that is still to be earned by running.
class CharacterController : public Component {
    void OnCreate() override;
    void CheckCharacterUnlock(int distanceTravelled);
    static void UpdateCharacterProgress(int progressCount);
};

} // namespace game
