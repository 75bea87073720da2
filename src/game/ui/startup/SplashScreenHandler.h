#pragma once

#include "engine/time/Ease.h"
#include "game/Engine.h"

namespace game {

/// Scales a splash picture in, then gives way to `enableRemainingObject`.
class SplashScreenHandler : public Component {
private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnDisable() override;
    void DisableSlashScreen();

    Ref<Object> target, enableRemainingObject;
    float time = 0, startDelay = 0;
    Vec3 from{0}, to{1};
    engine::Ease ltType = engine::Ease::Linear;
    bool playOnStart = false;
};

} // namespace game
