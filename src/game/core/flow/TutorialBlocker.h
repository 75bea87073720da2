#pragma once

#include "game/Engine.h"

namespace game {

/// Keeps touches away from the rest of the home screen while the player is taught to feed the Sorrik.
class TutorialBlocker : public Component {
public:
    void EnableBlockers() { SetBlocking(true); }
    void DisableBlockers() { SetBlocking(false); }

private:
    void Bind(Binder& scene) override;
    void SetBlocking(bool blocking);

    std::vector<Ref<Object>> blockers;
};

} // namespace game
