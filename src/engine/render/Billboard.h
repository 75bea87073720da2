#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One camera-facing shape at its object, such as the glow behind a pick-up.
class Billboard : public Drawable {
public:
    float size = 1;
    Color color;

    void Submit(DrawList& list) const override;

private:
    void Bind(Binder& scene) override;

    SpriteShape shape = SpriteShape::Glow;
    bool additive = true;
    float spin = 0;
    float pulse = 0;
};

} // namespace engine
