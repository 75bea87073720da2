#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace engine {

/// Draws any mix of shapes, additive or not, in one call.
class SpritePainter {
public:
    SpritePainter();

    void Draw(std::span<const Sprite> sprites, const View& view, const Fog& fog, DrawStats& stats);

private:
    gl::Program program;
    gl::Mesh mesh;
    gl::Texture shapes;
};

} // namespace engine
