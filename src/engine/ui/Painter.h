#pragma once

#include "engine/ui/Atlas.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

/// Turns widgets into triangles, and draws neighbours that share a texture and a clip in one call.
class Painter {
public:
    /// In the space of the widget being painted.
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    Painter();

    void BeginPicture() { atlas.Tidy(); }
    void DrawOverlay(std::span<const Stage::Item> items, const gl::Target& target, DrawStats& stats);
    void DrawInScene(std::span<const Stage::Item> items, const View& view, DrawStats& stats);

    // For `Graphic::Paint`.
    Atlas& GetAtlas() { return atlas; }
    /// Pixels to a unit of the widget, leaving out brief changes of scale.
    float Density() const { return density; }
    /// A fan around its first corner.
    void Polygon(const Atlas::Region& region, std::span<const Corner> corners);
    /// `slant` leans the top to the right by that share of the height.
    void Quad(const Atlas::Region& region, const Box& box, Color color, float slant = 0);

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        const gl::Texture* texture;
        Box clip;
        bool opaque;
        int firstIndex, indexCount = 0;
    };

    void Paint(const Stage::Item& next);
    Vec4 ToClip(Vec2 local) const;
    void Flush(const gl::Target* clippedTo, DrawStats& stats);

    Atlas atlas;
    gl::Program textured, plain;
    gl::Mesh mesh;
    std::vector<Vertex> vertices;
    std::vector<gl::Mesh::Index> indices;
    std::vector<Batch> batches;

    const Stage::Item* item = nullptr;
    const View* sceneView = nullptr;
    Mat4 toWorld{1};
    Vec2 screenSize{1};
    float density = 1;
};

} // namespace engine::ui
