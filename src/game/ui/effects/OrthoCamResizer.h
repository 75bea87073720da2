#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
}

namespace game {

/// Makes a unit of an orthographic camera one pixel, with the origin at the screen's lower left.
class OrthoCamResizer : public Component {
public:
    void Resize();
    void Reposition();

private:
    void Bind(Binder& scene) override;
    void OnStart() override;

    Ref<engine::Camera> _cam;
};

} // namespace game
