/*
 * Turns a camera's settings into a View, converts points between the world and the screen, and
 * renders a picture camera into its own texture. Enabled screen cameras queue in one shared list,
 * whose last entry is the main one. Bind has to run before OnEnable, which reads what it set. The
 * two point conversions mirror each other, so a change to one needs the same change in the other.
 */
#include "engine/render/Camera.h"

#include "engine/base/Global.h"
#include "engine/input/Input.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Binder.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

Global<std::vector<Ref<Camera>>> screenCameras;

/// Bright and even, from over the viewer's left shoulder.
Atmosphere StudioLight(const Quat& cameraRotation) {
    // In the camera's own axes the light travels right, down and ahead. Turning it with the camera
    // keeps the shading the same whichever way the camera faces.
    return {.sunDirection = cameraRotation * Vec3(0.4f, -0.55f, 0.75f)};
}

} // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    // Disabling the newest camera hands the role back to the one enabled before it; with none left
    // the result is null.
    return screenCameras->empty() ? nullptr : screenCameras->back();
}

void Camera::Bind(Binder& scene) {
    scene.Value("fieldOfView", fieldOfView);
    scene.Value("orthographic", orthographic);
    scene.Value("orthographicSize", orthographicSize);
    scene.Value("nearClip", nearClip);
    scene.Value("farClip", farClip);
    scene.Value("cullingMask", cullingMask);
    scene.Value("picture", drawsPicture);
}

void Camera::OnEnable() {
    if (!drawsPicture)
        screenCameras->emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(*screenCameras, Ref<Camera>(this));
}

Mat4 Camera::Projection(float aspect) const {
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const float halfWidth = orthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

View Camera::GetView() const {
    return GetView(Screen::Size().x / Screen::Size().y);
}

View Camera::GetView(float aspect) const {
    return {GetObject().Position(), GetObject().Rotation(), Projection(aspect), cullingMask,
            drawsPicture ? WorldBend{} : WorldBend::Current()};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const View view = GetView();
    const Vec4 clip = view.ToClip(point);
    // Clip space runs from -1 to 1 across the screen, so 0.5 lands at 0.75 of the width. A point
    // with w = 0 cannot be divided and gets the centre.
    const Vec2 fraction = clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    return {fraction * Screen::Size(), glm::dot(view.Bent(point), view.rotation * FORWARD)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& pixelsAndDepth) const {
    const View view = GetView();
    const float depth = pixelsAndDepth.z;
    // Dividing by the projection's scale gives the offset at depth 1, which grows with depth in
    // perspective: at 60 degrees the top edge lies 0.577 up at depth 1 and 5.77 up at depth 10.
    const Vec2 across = (Vec2(pixelsAndDepth) / Screen::Size() * 2.0f - 1.0f) /
                        Vec2(view.projection[0][0], view.projection[1][1]) * (orthographic ? 1 : depth);
    const Vec3 bent = view.rotation * Vec3(across, depth);
    return view.eye + bent - view.bend.OffsetAt(bent.z);
}

const gl::Texture& Camera::DrawPicture(glm::ivec2 size, DrawStats& stats) {
    size = glm::max(size, 1);
    if (!picture || picture->Size() != size)
        picture.emplace(size);

    const gl::Target previous = gl::Target::Current();
    gl::Target::Of(*picture).Bind();
    gl::Clear({0, 0, 0, 0});
    const View view = GetView(static_cast<float>(size.x) / static_cast<float>(size.y));
    World::Use<ScenePainter>().Draw(view, StudioLight(view.rotation), ScenePainter::Background::None, stats);
    previous.Bind();
    return picture->Colors();
}

} // namespace engine
