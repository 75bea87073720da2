#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
}

namespace game {

/// The store's spinner: a ring that fills, turns over and empties.
class StoreScreenLoading : public Component {
    void Bind(Binder& scene) override;
    void OnEnable() override { spin = StartRoutine(Spin()); }
    void OnDisable() override { spin.Stop(); }
    Routine Spin();

    Ref<engine::ui::Image> loadingIcon;
    RoutineHandle spin;
};

} // namespace game
