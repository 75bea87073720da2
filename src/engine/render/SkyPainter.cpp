/*
 * Covers the whole screen with a fixed grid whose corners are shaded by how high they look into
 * the sky. The grid is built once; a draw only sets the view and the two colors. The depth comes
 * from the caller's depth range.
 */
#include "engine/render/SkyPainter.h"

namespace engine {
namespace {

// Colors are worked out at the corners and blended in between. They change with height, so rows
// matter more than columns.
constexpr unsigned COLUMNS = 4;
constexpr unsigned ROWS = 16;

// `clipToWorld` turns a screen corner into a viewing direction, whose y is its height. At or below
// the horizon the clamp gives the plain horizon color.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToWorld;
uniform vec3 horizon, top;
out vec3 shade;
const float TOP_HEIGHT = 0.45;
void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
    float height = normalize((clipToWorld * vec4(corner, 1.0, 1.0)).xyz).y;
    shade = mix(horizon, top, clamp(height / TOP_HEIGHT, 0.0, 1.0));
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 shade;
out vec4 pixel;
void main() { pixel = vec4(shade, 1.0); })";

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace

SkyPainter::SkyPainter()
    : program(VERTEX_SHADER, FRAGMENT_SHADER), grid(sizeof(Vec2), {{0, 2, gl::Attribute::Type::Float, 0}}) {
    std::vector<Vec2> corners;
    std::vector<gl::Mesh::Index> indices;
    for (unsigned row = 0; row <= ROWS; ++row) {
        for (unsigned column = 0; column <= COLUMNS; ++column) {
            // A row has five corners, so the first quad is 0, 1, 6 and 0, 6, 5. The last row and
            // column start no quad.
            const unsigned here = corners.size(), above = here + COLUMNS + 1;
            corners.push_back(Vec2(column, row) / Vec2(COLUMNS, ROWS) * 2.0f - 1.0f);
            if (row < ROWS && column < COLUMNS)
                indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    grid.SetVertices(corners, gl::Usage::Static);
    grid.SetIndices(indices, gl::Usage::Static);
}

void SkyPainter::Draw(const View& view, const Atmosphere& atmosphere, DrawStats& stats) {
    program.Use();
    program.Set("clipToWorld", glm::inverse(view.viewProjection));
    program.Set("horizon", Rgb(atmosphere.skyHorizon));
    program.Set("top", Rgb(atmosphere.skyTop));
    gl::SetState(gl::Blend::Off, gl::Depth::Test);
    grid.Draw(0, COLUMNS * ROWS * 6, stats);
}

} // namespace engine
