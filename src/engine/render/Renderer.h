#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace engine {

/// Low draws the scene at a reduced size and with half the particles; High smooths edges where there is a GPU.
enum class Quality { Low, Medium, High };

/// How the UI gets into the picture. Each call sets the GL state that it needs; the target is bound already.
class RenderHook {
public:
    /// First in every picture, and the moment for `Camera::DrawPicture`.
    virtual void PrepareDraw(DrawStats&) {}
    /// Whether the overlay hides the whole scene, which is then not drawn.
    virtual bool CoversScene() const { return false; }
    /// Last in the main camera's pass, with its depth buffer. `View::ToClip` places a point.
    virtual void DrawInScene(const View&, DrawStats&) {}
    /// Over the scene. The target has the size of the `Screen`.
    virtual void DrawOverlay(const gl::Target& target, DrawStats&) = 0;

protected:
    ~RenderHook() = default;
};

/// Draws the current world. The settings last for one launch, and need no GL.
class Renderer {
public:
    /// Stays in force for as long as `life` does.
    static void SetHook(RenderHook& hook, Lifetime life);
    static Quality GetQuality();
    static void SetQuality(Quality quality);

    /// Needs a `Window`, whose `Draw` is the usual way here.
    static DrawStats Draw(const gl::Target& target);
};

} // namespace engine
