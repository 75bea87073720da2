#pragma once

#include "game/Engine.h"

namespace game {

/// A pickup floats at almost the camera's height, so one that was missed would blot out the road as it went by.
class ShrinkNearCamera : public Component {
    void OnCreate() override { fullScale = GetObject().LocalScale(); }
    void OnLateUpdate() override;

    Vec3 fullScale{1};
};

} // namespace game
