#pragma once

#include "engine/render/DrawList.h"

#include <map>

namespace engine {

/// Lights, fogs, bends and skins primitives.
class ModelPainter {
public:
    /// Holds for the draws that follow.
    void Begin(const View& view, const Atmosphere& atmosphere);
    /// Nearest first, and equal small items in one call.
    void DrawOpaque(std::vector<DrawItem>& items, DrawStats& stats);
    void DrawSeeThrough(const DrawItem& item, DrawStats& stats);

private:
    /// The shader for one combination of features.
    struct Variant {
        gl::Program program;
        bool knowsView = false;
    };

    gl::Program& UseProgram(const DrawItem& item, bool instanced);
    void DescribeView(gl::Program& program) const;
    void DrawOne(const DrawItem& item, gl::Blend blend, gl::Depth depth, DrawStats& stats);
    void DrawInstances(const std::vector<const DrawItem*>& items, DrawStats& stats);

    std::optional<View> view;
    Atmosphere atmosphere;
    std::map<std::array<bool, 3>, Variant> variants;
    std::vector<gl::Mesh::Index> visibleIndices;
};

} // namespace engine
