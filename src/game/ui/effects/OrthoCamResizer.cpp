/*
 * Fits an orthographic camera to the screen at start. Resize sets the size, and goes on to centre
 * the camera only if that size has changed.
 */
#include "game/ui/effects/OrthoCamResizer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace game {
namespace {

constexpr float RELATIVE_TOLERANCE = 1e-6f;

} // namespace

REGISTER_COMPONENT(OrthoCamResizer);

void OrthoCamResizer::Bind(Binder& scene) {
    scene.Sibling(_cam);
}

void OrthoCamResizer::OnStart() {
    if (_cam->orthographic)
        Resize();
}

void OrthoCamResizer::Resize() {
    // The orthographic size is half the view's height: 1080 pixels at a scale of 1 give 540.
    const float size = engine::Screen::Size().y * GetObject().WorldScale().y / 2;
    if (std::abs(size - _cam->orthographicSize) <= RELATIVE_TOLERANCE * std::abs(size))
        return;
    _cam->orthographicSize = size;
    Reposition();
}

void OrthoCamResizer::Reposition() {
    GetObject().SetPosition({engine::Screen::Size() / 2.0f, GetObject().Position().z});
}

} // namespace game
