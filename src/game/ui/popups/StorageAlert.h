#pragma once

#include "game/Engine.h"

namespace game {

/// Tells the player, once each time it begins, that the game's files cannot be written and progress is not kept.
class StorageAlert : public Component {
private:
    void OnUpdate() override;

    bool isTold = false;
};

} // namespace game
