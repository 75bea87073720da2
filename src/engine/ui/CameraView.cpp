/*
 * Shows a camera's picture in two steps: TakePicture has the camera draw at the widget's size in
 * pixels, and a later Paint puts the result on the canvas.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<CameraView>("ui.CameraView");

} // namespace

void CameraView::Bind(Binder& scene) {
    Graphic::Bind(scene);
    scene.OptionalField("camera", camera);
}

void CameraView::TakePicture(float canvasScale, DrawStats& stats) {
    const glm::ivec2 size(glm::round(GetRect().LocalBox().Size() * canvasScale));
    const bool shows = camera && camera->IsRunning() && size.x > 0 && size.y > 0;
    picture = shows ? &camera->DrawPicture(size, stats) : nullptr;
}

void CameraView::Paint(Painter& painter) {
    // Clears the pointer, so a picture is painted once and a stale one is never reused.
    if (const gl::Texture* taken = std::exchange(picture, nullptr))
        painter.Quad({taken, {Vec2(0), Vec2(1)}}, GetRect().LocalBox(), color);
}

} // namespace engine::ui
