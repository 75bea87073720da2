/*
 * Turns widgets into triangles and draws them in batches. DrawOverlay and DrawInScene choose the
 * projection and call Paint for each item, which sets the item, matrix and density before the
 * widget calls back into Polygon or Quad. Those only collect vertices, indices and batches; Flush
 * uploads everything, draws it in the order collected and empties the lists. The state set by
 * Paint holds for one widget, so polygons must be added while it is being painted.
 */
#include "engine/ui/Painter.h"

#include "engine/input/Input.h"

#include <GLES3/gl3.h>

namespace engine::ui {
namespace {

// ToClip has already projected the positions, so the shader passes them on, and widgets with
// different matrices can share a draw call.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = position;
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() {
#ifdef PLAIN
    pixel = tint;
#else
    pixel = texture(picture, uv) * tint;
#endif
})";

constexpr float FAINTEST_ALPHA = 1.0f / 255;
/// A widget that is enlarged by more than this gets pictures of twice the size.
constexpr float SHARP_ENLARGEMENT = 1.4f;
/// Outlines and tall letters reach this many units beyond their rectangle.
constexpr float OVERHANG = 24;

std::array<std::uint8_t, 4> Premultiplied(Color color, float groupAlpha) {
    const float alpha = Clamp01(color.a * groupAlpha);
    // The colour is multiplied by alpha, as the premultiplied blending in Flush expects, and 0.5
    // rounds to the nearest step: full red at half alpha gives 128 for both red and alpha.
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

bool IsClippedAway(const Stage::Item& item) {
    const Box box = item.rect->ScreenBox();
    // The overhang is in canvas units and the boxes are in pixels, so it has to be scaled before
    // they are compared.
    const Vec2 overhang(OVERHANG * item.canvasScale);
    return Box{box.min - overhang, box.max + overhang}.Intersection(item.clip).IsEmpty();
}

void Scissor(const Box& clip, const gl::Target& target) {
    // Rounds the edges and not the size, so that neighbouring clips meet without a gap or an
    // overlap: 10.4 to 20.6 becomes 10 to 21.
    const glm::ivec2 low(glm::round(clip.min)), high(glm::round(clip.max));
    glEnable(GL_SCISSOR_TEST);
    glScissor(target.origin.x + low.x, target.origin.y + low.y, high.x - low.x, high.y - low.y);
}

} // namespace

Painter::Painter()
    : textured(VERTEX_SHADER, FRAGMENT_SHADER), plain(VERTEX_SHADER, FRAGMENT_SHADER, "#define PLAIN"),
      mesh(sizeof(Vertex), {{0, 4, gl::Attribute::Type::Float, offsetof(Vertex, position)},
                            {1, 2, gl::Attribute::Type::Float, offsetof(Vertex, uv)},
                            {2, 4, gl::Attribute::Type::UnitByte, offsetof(Vertex, color)}}) {}

void Painter::DrawOverlay(std::span<const Stage::Item> items, const gl::Target& target, DrawStats& stats) {
    // Without a view, ToClip maps pixels to the screen and Flush turns the depth test off.
    sceneView = nullptr;
    screenSize = Screen::Size();
    for (const Stage::Item& next : items)
        if (next.graphic && !IsClippedAway(next))
            Paint(next);
    Flush(&target, stats);
}

void Painter::DrawInScene(std::span<const Stage::Item> items, const View& view, DrawStats& stats) {
    sceneView = &view;
    for (const Stage::Item& next : items)
        if (next.graphic)
            Paint(next);
    // No target means no scissor, so the items' clips cut nothing off in the scene.
    Flush(nullptr, stats);
}

void Painter::Paint(const Stage::Item& next) {
    if (next.alpha * next.graphic->GetColor().a < FAINTEST_ALPHA)
        return;
    item = &next;
    toWorld = next.rect->GetObject().WorldMatrix();
    // The length of the first column is the widget's horizontal scale. At a canvas scale of 2, a
    // length of 3 exceeds 2.8 and the density becomes 4. With only two steps, a widget that grows
    // smoothly does not ask for a new density each frame.
    const bool enlarged = glm::length(Vec3(toWorld[0])) > next.canvasScale * SHARP_ENLARGEMENT;
    density = next.canvasScale * (enlarged ? 2 : 1);
    Guarded(typeid(*next.graphic), [&] { next.graphic->Paint(*this); });
}

Vec4 Painter::ToClip(Vec2 local) const {
    // Widgets are flat, so local z is 0 and the third column drops out.
    const Vec4 world = toWorld[0] * local.x + toWorld[1] * local.y + toWorld[3];
    if (sceneView)
        return sceneView->ToClip(Vec3(world));
    // Maps pixels to -1..1: on a screen 800 wide, x = 600 gives 0.5.
    return {(Vec2(world) + item->shift) / screenSize * 2.0f - 1.0f, 0, 1};
}

void Painter::Polygon(const Atlas::Region& region, std::span<const Corner> corners) {
    const auto first = static_cast<gl::Mesh::Index>(vertices.size());
    bool opaque = region.opaque;
    for (const Corner& corner : corners) {
        vertices.push_back({ToClip(corner.position), corner.uv, Premultiplied(corner.color, item->alpha)});
        // One translucent corner is enough to need blending for the whole polygon.
        opaque &= vertices.back().color[3] == 255;
    }

    const Batch* last = batches.empty() ? nullptr : &batches.back();
    // Only the last batch may be extended. Joining an earlier one would save a draw call but paint
    // this polygon beneath those added since.
    if (!last || last->texture != region.texture || last->clip != item->clip || last->opaque != opaque)
        batches.push_back({region.texture, item->clip, opaque, static_cast<int>(indices.size())});
    // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3). The whole outline
    // must be visible from that corner, as it is in a convex shape.
    for (gl::Mesh::Index corner = 2; corner < corners.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        batches.back().indexCount += 3;
    }
}

void Painter::Quad(const Atlas::Region& region, const Box& box, Color color, float slant) {
    const auto corner = [&](Vec2 at) {
        // Leans the box about its middle: with a height of 20 and a slant of 0.2, the top moves 2
        // to the right and the bottom 2 to the left.
        return Corner{box.At(at) + Vec2((at.y - 0.5f) * box.Size().y * slant, 0), region.uv.At(at), color};
    };
    Polygon(region, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::Flush(const gl::Target* clippedTo, DrawStats& stats) {
    if (batches.empty())
        return;
    mesh.SetVertices(vertices, gl::Usage::EveryFrame);
    mesh.SetIndices(indices, gl::Usage::EveryFrame);
    for (const Batch& batch : batches) {
        gl::SetState(batch.opaque ? gl::Blend::Off : gl::Blend::Premultiplied,
                     sceneView ? gl::Depth::Test : gl::Depth::Off);
        if (clippedTo)
            Scissor(batch.clip, *clippedTo);
        (batch.texture ? textured : plain).Use();
        if (batch.texture)
            batch.texture->Bind();
        mesh.Draw(batch.firstIndex, batch.indexCount, stats);
    }
    // The scissor is global GL state and would clip whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    // Clearing keeps the memory, so the next flush can reuse it.
    vertices.clear();
    indices.clear();
    batches.clear();
}

} // namespace engine::ui
