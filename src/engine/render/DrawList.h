#pragma once

#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace engine {

/// One primitive at one place.
struct DrawItem {
    const Primitive* primitive = nullptr;
    Mat4 toWorld{1};
    Color tint;
    const ModelTexture* texture = nullptr;
    Vec2 textureOffset{0};
    bool unlit = false;
    /// Three rows a joint, from the bind pose to the model; empty for a rigid primitive.
    std::vector<Vec4> jointRows;
    /// From the eye.
    float distance = 0;
};

/// Everything that one view sees.
struct DrawList {
    const View& view;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> seeThrough;
    std::vector<Sprite> sprites;
};

} // namespace engine
