#pragma once

#include "engine/render/ModelPainter.h"
#include "engine/render/SkyPainter.h"
#include "engine/render/SpritePainter.h"
#include "engine/scene/World.h"

namespace engine {

/// Draws what a view sees into the bound target. It holds GL objects, so it is used only while a picture is drawn.
class ScenePainter : public System {
public:
    enum class Background { None, Sky };

    void Draw(const View& view, const Atmosphere& atmosphere, Background background, DrawStats& stats);

private:
    void DrawSkyline(const View& view, const Atmosphere& atmosphere, DrawStats& stats);
    void DrawSeeThrough(DrawList& list, const Fog& fog, DrawStats& stats);

    ModelPainter models;
    SpritePainter sprites;
    SkyPainter sky;
};

} // namespace engine
