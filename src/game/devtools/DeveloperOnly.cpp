#include "engine/scene/Binder.h"
#include "game/Engine.h"
#include "game/core/common/LaunchSettings.h"

namespace game {

/// Takes its object out of a player's game.
class DeveloperOnly : public Component {
    bool IsCreatedAtLoad() const override { return true; }
    void OnCreate() override {
        if (!LaunchSettings::developer)
            GetObject().Destroy();
    }
};

REGISTER_COMPONENT(DeveloperOnly);

} // namespace game
