#pragma once

#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace engine {

/// Fills what nothing else has covered with the sky's gradient.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const View& view, const Atmosphere& atmosphere, DrawStats& stats);

private:
    gl::Program program;
    gl::Mesh grid;
};

} // namespace engine
