#include "game/track/collectibles/ShrinkNearCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(ShrinkNearCamera);

namespace {

// Road units ahead of the camera; the runner is a little beyond the first.
constexpr float FULL_SIZE_AT = 3.4f;
constexpr float GONE_AT = 1.8f;
constexpr float LEAST_SHARE = 0.001f;

} // namespace

void ShrinkNearCamera::OnLateUpdate() {
    const auto camera = engine::Camera::Main();
    if (!camera)
        return;
    const float ahead = GetObject().Position().z - camera->GetObject().Position().z;
    GetObject().SetLocalScale(fullScale * std::max(engine::InverseLerp(GONE_AT, FULL_SIZE_AT, ahead), LEAST_SHARE));
}

} // namespace game
