#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Camera;
struct DrawStats;
namespace gl {
class Texture;
}
} // namespace engine

namespace engine::ui {

/// Shows what a camera sees, on a transparent ground.
class CameraView : public Graphic {
public:
    Ref<Camera> camera;

    void TakePicture(float canvasScale, DrawStats& stats);
    void Paint(Painter& painter) override;

private:
    void Bind(Binder& scene) override;

    const gl::Texture* picture = nullptr;
};

} // namespace engine::ui
