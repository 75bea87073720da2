#pragma once

#include "engine/render/Gl.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Looks along its object's +z. It draws either the screen or, with `picture="true"`, into a UI image.
class Camera : public Component {
public:
    /// The running screen camera that was enabled last.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 120;
    LayerMask cullingMask = LayerMask::All();

    /// Pixels from the screen's lower left, where the point is drawn; z is its depth, negative behind the camera.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& pixelsAndDepth) const;

    /// For a picture of the screen's shape.
    View GetView() const;
    View GetView(float aspect) const;

    /// Draws what the camera sees now, in neutral light on a transparent ground; the texture is premultiplied, with
    /// its bottom row at v = 0. Only while a picture is being drawn. Changes the GL state, but not the target.
    const gl::Texture& DrawPicture(glm::ivec2 size, DrawStats& stats);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    Mat4 Projection(float aspect) const;

    bool drawsPicture = false;
    std::optional<gl::Framebuffer> picture;
};

} // namespace engine
