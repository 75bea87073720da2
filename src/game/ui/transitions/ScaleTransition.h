#pragma once

#include "engine/time/Ease.h"
#include "game/Engine.h"

namespace game {

/// Grows an object (its own, unless `target` names another) each time it is enabled, in game time.
class ScaleTransition : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<Object> target;
    engine::Ease tweenType = engine::Ease::OutBack;
    float time = 0.3f;
    Vec3 fromScale{0}, scaleTo{1};
};

} // namespace game
