#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class SpriteShape { Glow, Disc, Puff, Ring, Star, Square };

/// A flat shape in the world that faces the camera.
struct Sprite {
    Vec3 position{0};
    float size = 1;
    Color color;
    SpriteShape shape = SpriteShape::Glow;
    bool additive = true;
    /// In degrees, about the line of sight.
    float angle = 0;
    /// Unless zero, the shape is drawn out along this, as a streak.
    Vec3 stretch{0};
};

} // namespace engine
