/*
 * Turns sprites into quads, all drawn in a single call. The shapes are painted side by side into
 * one texture at construction, and premultiplied colors let additive and covering sprites share
 * one blend mode, so neither needs a change of state. Sprites are drawn in the order given, so the
 * caller has to sort them.
 */
#include "engine/render/SpritePainter.h"

#include <glm/gtc/type_precision.hpp>

namespace engine {
namespace {

// Counts on Square being the last shape; one added after it would get no tile.
constexpr int SHAPE_COUNT = static_cast<int>(SpriteShape::Square) + 1;
constexpr int SHAPE_PIXELS = 64;

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texel;
out vec4 shade;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = uv;
    shade = color;
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec2 texel;
in vec4 shade;
uniform sampler2D shapes;
out vec4 pixel;
void main() { pixel = shade * texture(shapes, texel).r; })";

struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied; an additive sprite has no alpha, and so hides nothing.
    glm::u8vec4 color;
};

/// How much of the shape is at a point of the square from -1 to 1.
float Coverage(SpriteShape shape, Vec2 point) {
    // 1 up to `edge - softness`, falling smoothly to 0 at `edge`.
    const auto inside = [](float edge, float softness, float value) {
        return 1 - glm::smoothstep(edge - softness, edge, value);
    };
    const float radius = glm::length(point);
    // The shapes are symmetric, so one quarter is enough, and the star's roots need values that
    // are not negative.
    point = glm::abs(point);
    switch (shape) {
        // With a softness as wide as the edge, the glow fades all the way from its middle.
        case SpriteShape::Glow: return std::pow(inside(0.97f, 0.97f, radius), 1.5f);
        case SpriteShape::Disc: return inside(0.95f, 0.08f, radius);
        case SpriteShape::Puff: return inside(0.97f, 0.55f, radius);
        // Measured from the circle of radius 0.82, so the ring ends at 0.69 and 0.95.
        case SpriteShape::Ring: return inside(0.13f, 0.11f, std::abs(radius - 0.82f));
        // Adding roots bends the sides inward: (0.5, 0) gives 0.71 and is filled, while (0.5, 0.5)
        // gives 1.41 and is empty.
        case SpriteShape::Star: return inside(1.08f, 0.16f, std::sqrt(point.x) + std::sqrt(point.y));
        case SpriteShape::Square: return inside(0.9f, 0.06f, std::max(point.x, point.y));
    }
    return 0;
}

gl::Texture PaintShapes() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < SHAPE_PIXELS; ++y) {
        for (int x = 0; x < SHAPE_PIXELS * SHAPE_COUNT; ++x) {
            // Dividing by 63 puts the outermost pixels exactly at -1 and 1. Column 70 is column 6
            // of the second shape.
            const Vec2 point = Vec2(x % SHAPE_PIXELS, y) / (SHAPE_PIXELS - 1.0f) * 2.0f - 1.0f;
            pixels.push_back(RoundToInt(255 * Coverage(static_cast<SpriteShape>(x / SHAPE_PIXELS), point)));
        }
    }
    return {SHAPE_PIXELS * SHAPE_COUNT, SHAPE_PIXELS, gl::Format::Red, pixels.data()};
}

/// From the middle of the sprite to its right edge and to its top.
std::pair<Vec3, Vec3> HalfAxes(const Sprite& sprite, const View& view) {
    const float half = sprite.size / 2;
    // At right angles to both the streak and the line of sight. It is zero without a stretch, or
    // when the streak points straight at the eye; the sprite is then drawn as a plain one that
    // faces the camera.
    const Vec3 side = Normalized(glm::cross(sprite.stretch, sprite.position - view.eye));
    if (side != Vec3(0))
        return {side * half, sprite.stretch * 0.5f + Normalized(sprite.stretch) * half};
    const Quat facing = view.rotation * glm::angleAxis(glm::radians(sprite.angle), FORWARD);
    return {facing * RIGHT * half, facing * UP * half};
}

} // namespace

SpritePainter::SpritePainter()
    : program(VERTEX_SHADER, FRAGMENT_SHADER),
      mesh(sizeof(Vertex), {{0, 3, gl::Attribute::Type::Float, offsetof(Vertex, position)},
                            {1, 2, gl::Attribute::Type::Float, offsetof(Vertex, uv)},
                            {2, 4, gl::Attribute::Type::UnitByte, offsetof(Vertex, color)}}),
      shapes(PaintShapes()) {}

void SpritePainter::Draw(std::span<const Sprite> sprites, const View& view, const Fog& fog, DrawStats& stats) {
    if (sprites.empty())
        return;
    std::vector<Vertex> vertices;
    std::vector<gl::Mesh::Index> indices;
    for (const Sprite& sprite : sprites) {
        // Fog fades a sprite out instead of tinting it, as an additive one would add the fog's
        // color as light.
        const float alpha = sprite.color.a * (1 - fog.At(glm::distance(sprite.position, view.eye)));
        // Color (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 if
        // additive.
        const Vec4 color = Vec4(sprite.color.r, sprite.color.g, sprite.color.b, sprite.additive ? 0 : 1) * alpha;
        // The middle alone is bent, so the quad keeps its form.
        const Vec3 center = view.Bent(sprite.position);
        const auto [right, up] = HalfAxes(sprite, view);
        const gl::Mesh::Index first = vertices.size();
        // Shape number 2 of 6 takes u from 2/6 to 3/6.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            vertices.push_back({center + right * corner.x + up * corner.y,
                                (corner * 0.5f + 0.5f + Vec2(static_cast<int>(sprite.shape), 0)) / Vec2(SHAPE_COUNT, 1),
                                glm::clamp(color, 0.0f, 1.0f) * 255.0f});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    program.Use();
    program.Set("viewProjection", view.viewProjection);
    shapes.Bind();
    mesh.SetVertices(vertices, gl::Usage::EveryFrame);
    mesh.SetIndices(indices, gl::Usage::EveryFrame);
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
    mesh.Draw(0, static_cast<int>(indices.size()), stats);
}

} // namespace engine
