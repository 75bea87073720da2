/*
 * Turns draw items into GL draw calls with light, fog, a bend and optional skinning. `Begin` has
 * to run before any draw, because the draws read the view it stores. Opaque items are sorted and
 * grouped, then a group of one goes to `DrawOne` and a larger one to `DrawInstances`; see-through
 * items go to `DrawOne` singly. Both paths take their buffers from `MeshOf` and their shader from
 * `UseProgram`, which builds a variant when a feature combination first appears and sends it the
 * view once per `Begin`.
 */
#include "engine/render/ModelPainter.h"

#include "engine/render/Patches.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Also printed into the shader as a define, where it has to read as a float literal such as 2.2:
// GLSL ES does not divide 1.0 by an integer.
constexpr float GAMMA = 2.2f;

// Positions are relative to the eye. Colours stay in sRGB: only the light is summed linearly, then encoded.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 bend, toSun, sunColor, skyFill, groundFill, fogColor;
uniform vec2 fogRamp;
uniform vec4 tint;
uniform float unlit;
out vec4 shade;
#if INSTANCED
layout(location = 6) in vec4 row0;
layout(location = 7) in vec4 row1;
layout(location = 8) in vec4 row2;
#else
uniform vec4 row0, row1, row2;
#endif
#if SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform vec4 jointRows[MAX_JOINTS * 3];
vec4 SkinRow(ivec4 row) {
    return jointRows[row.x] * weights.x + jointRows[row.y] * weights.y +
           jointRows[row.z] * weights.z + jointRows[row.w] * weights.w;
}
#endif
#if TEXTURED
layout(location = 3) in vec2 uv;
uniform vec2 textureOffset;
out vec2 texel;
out vec3 haze;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
    vec4 facing = vec4(normal, 0.0);
#if SKINNED
    ivec4 first = ivec4(joints) * 3;
    mat3x4 skin = mat3x4(SkinRow(first), SkinRow(first + 1), SkinRow(first + 2));
    point.xyz = point * skin;
    facing.xyz = facing * skin;
#endif
    mat3x4 place = mat3x4(row0, row1, row2);
    vec3 placed = point * place;
    vec3 n = normalize(facing * place);

    vec3 light = mix(groundFill, skyFill, n.y * 0.5 + 0.5) + sunColor * max(dot(n, toSun), 0.0);
    vec4 lit = color * tint * vec4(mix(pow(light, vec3(1.0 / GAMMA)), vec3(1.0), unlit), 1.0);
    float fog = clamp((length(placed) - fogRamp.x) * fogRamp.y, 0.0, 1.0);
    shade = vec4(min(lit.rgb, 1.0) * (1.0 - fog), lit.a);
#if TEXTURED
    texel = uv + textureOffset;
    haze = fogColor * fog;
#else
    shade.rgb += fogColor * fog;
#endif

    float beyond = max(placed.z - bend.z, 0.0);
    placed.xy += bend.xy * beyond * beyond;
    gl_Position = viewProjection * vec4(placed, 1.0);
})";

// The haze is added after the texture is multiplied in, so the picture does not colour the fog.
// Its alpha is 0, which leaves the surface's own alpha alone.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec4 shade;
out vec4 pixel;
#if TEXTURED
in vec2 texel;
in vec3 haze;
uniform sampler2D picture;
void main() { pixel = texture(picture, texel) * shade + vec4(haze, 0.0); }
#else
void main() { pixel = shade; }
#endif
)";

/// The top three rows of a matrix.
using Placement = std::array<Vec4, 3>;

// Subtracting the eye here keeps the shader's numbers small, so far from the origin less float
// precision is lost. An object at x = 1005 seen from x = 1000 gets 5 in the last place of its
// first row. The fourth row of an affine matrix is 0, 0, 0, 1 and is left out.
Placement PlacementOf(const DrawItem& item, const Vec3& eye) {
    Mat4 matrix = item.toWorld;
    matrix[3] -= Vec4(eye, 0);
    matrix = glm::transpose(matrix);
    return {matrix[0], matrix[1], matrix[2]};
}

// Undoes the encoding so that lights can be added: 0.5 becomes about 0.22. The shader encodes the
// sum again with 1 / GAMMA. Alpha is dropped.
Vec3 Linear(const Color& color) {
    return glm::pow(Vec3(color.r, color.g, color.b), Vec3(GAMMA));
}

// A mirroring matrix reverses the winding of triangles, so the other side must be culled. A scale
// of (-1, 1, 1) has determinant -1 and gives `Front`.
gl::Cull CullOf(const DrawItem& item) {
    if (item.primitive->material.doubleSided)
        return gl::Cull::Off;
    return glm::determinant(glm::mat3(item.toWorld)) < 0 ? gl::Cull::Front : gl::Cull::Back;
}

// Uploads on the first draw and keeps the buffers in the primitive, so later changes to its
// vertices would not reach them. The attribute numbers must match the locations in the vertex
// shader.
gl::Mesh& MeshOf(const Primitive& primitive) {
    using Vertex = Primitive::Vertex;
    using enum gl::Attribute::Type;
    if (!primitive.mesh) {
        primitive.mesh = gl::Mesh(sizeof(Vertex), {{0, 3, Float, offsetof(Vertex, position)},
                                                   {1, 3, Float, offsetof(Vertex, normal)},
                                                   {2, 4, UnitByte, offsetof(Vertex, color)},
                                                   {3, 2, Float, offsetof(Vertex, uv)},
                                                   {4, 4, Byte, offsetof(Vertex, joints)},
                                                   {5, 4, UnitByte, offsetof(Vertex, weights)}});
        // One placement per instance, as three rows at byte offsets 0, 16 and 32.
        primitive.mesh->AddInstanceLayout(
            sizeof(Placement), {{6, 4, Float, 0}, {7, 4, Float, sizeof(Vec4)}, {8, 4, Float, 2 * sizeof(Vec4)}});
        primitive.mesh->SetVertices(primitive.vertices, gl::Usage::Static);
        primitive.mesh->SetIndices(primitive.indices, gl::Usage::Static);
    }
    return *primitive.mesh;
}

// An instanced call varies just the placement, so whatever travels as a uniform or GL state must
// match exactly. Patches rule sharing out because their index list is rebuilt for each item, and
// joint rows because they are a uniform array.
bool CanShareCall(const DrawItem& a, const DrawItem& b) {
    return a.primitive == b.primitive && a.primitive->patches.empty() && a.jointRows.empty() && a.tint == b.tint &&
           a.texture == b.texture && a.textureOffset == b.textureOffset && a.unlit == b.unlit && CullOf(a) == CullOf(b);
}

} // namespace

void ModelPainter::Begin(const View& newView, const Atmosphere& newAtmosphere) {
    view.emplace(newView);
    atmosphere = newAtmosphere;
    // A GL program keeps its uniforms between uses, so each variant must be told again. That waits
    // until its next use, and variants that are not drawn cost nothing.
    for (auto& [features, variant] : variants)
        variant.knowsView = false;
}

void ModelPainter::DescribeView(gl::Program& program) const {
    const Fog& fog = atmosphere.fog;
    program.Set("viewProjection", view->viewProjection);
    program.Set("bend", Vec3(view->bend.curve, view->bend.start));
    // The shader compares this with the surface normal, so it must point towards the sun.
    program.Set("toSun", -Normalized(atmosphere.sunDirection));
    program.Set("sunColor", Linear(atmosphere.sunColor));
    program.Set("skyFill", Linear(atmosphere.skyFill));
    program.Set("groundFill", Linear(atmosphere.groundFill));
    // Not made linear, since the shader mixes fog in after the light is encoded.
    program.Set("fogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
    // Fog is (distance - start) * gain, clamped to 0..1. With a start of 50 and a gain of 0.02, it
    // is 0.5 at 75 and full from 100 on.
    program.Set("fogRamp", Vec2(fog.start, fog.GainPerUnit()));
}

// Leaves the program current with its uniforms set, except for the placement, which the caller
// supplies.
gl::Program& ModelPainter::UseProgram(const DrawItem& item, bool instanced) {
    const bool skinned = !item.jointRows.empty(), textured = item.texture != nullptr;
    const std::array features{instanced, skinned, textured};
    auto found = variants.find(features);
    if (found == variants.end()) {
        // `{:d}` prints a bool as 0 or 1, which `#if` needs; a plain `{}` would print a word.
        const std::string defines = fmt::format("#define INSTANCED {:d}\n#define SKINNED {:d}\n#define TEXTURED "
                                                "{:d}\n#define MAX_JOINTS {}\n#define GAMMA {}",
                                                instanced, skinned, textured, Model::MAX_JOINTS, GAMMA);
        found = variants.emplace(features, Variant{gl::Program(VERTEX_SHADER, FRAGMENT_SHADER, defines)}).first;
    }

    gl::Program& program = found->second.program;
    program.Use();
    // Reads the old flag and sets it in one step, so the view goes out just on the first use after
    // `Begin`.
    if (!std::exchange(found->second.knowsView, true))
        DescribeView(program);
    program.Set("tint", Vec4(item.tint.r, item.tint.g, item.tint.b, item.tint.a));
    program.Set("unlit", item.unlit ? 1.0f : 0.0f);
    if (skinned)
        program.Set("jointRows", std::span(item.jointRows));
    if (textured) {
        item.texture->Bind();
        program.Set("textureOffset", item.textureOffset);
    }
    return program;
}

void ModelPainter::DrawOpaque(std::vector<DrawItem>& items, DrawStats& stats) {
    // Near surfaces fill the depth buffer first, so hidden pixels behind them can be rejected.
    // Items at equal distance keep their order.
    std::ranges::stable_sort(items, {}, &DrawItem::distance);
    std::vector<std::vector<const DrawItem*>> calls;
    for (const DrawItem& item : items) {
        // An item joins the first group whose first member matches, so a group is drawn at the
        // turn of its nearest item. A at 1, B at 2 and another A at 3 make two calls: both As,
        // then B. The groups point into `items`, which must not be resized meanwhile.
        const auto shared = std::ranges::find_if(calls, [&](const auto& call) { return CanShareCall(*call[0], item); });
        (shared == calls.end() ? calls.emplace_back() : *shared).push_back(&item);
    }
    for (const auto& call : calls) {
        if (call.size() == 1)
            DrawOne(*call[0], gl::Blend::Off, gl::Depth::TestAndWrite, stats);
        else
            DrawInstances(call, stats);
    }
}

void ModelPainter::DrawSeeThrough(const DrawItem& item, DrawStats& stats) {
    // A solid thing that fades lays down its depth first, so that its insides don't show through its skin.
    if (!item.primitive->material.blended) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawOne(item, gl::Blend::Off, gl::Depth::TestAndWrite, stats);
        // The mask is global GL state; left off, it would blank the colour of later draws.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // Tests depth without writing it, so a blended surface does not block what is drawn after it.
    DrawOne(item, gl::Blend::Alpha, gl::Depth::Test, stats);
}

void ModelPainter::DrawOne(const DrawItem& item, gl::Blend blend, gl::Depth depth, DrawStats& stats) {
    const Primitive& primitive = *item.primitive;
    gl::Mesh& mesh = MeshOf(primitive);
    std::size_t indexCount = primitive.indices.size();
    // Patched primitives draw just the triangles picked for this view, so the shared mesh gets new
    // indices before each draw, and the count must follow them.
    if (!primitive.patches.empty()) {
        CollectVisibleTriangles(primitive, item.toWorld, *view, visibleIndices);
        mesh.SetIndices(visibleIndices, gl::Usage::EveryFrame);
        indexCount = visibleIndices.size();
    }

    // The non-instanced variant is the one that has the rows as uniforms.
    gl::Program& program = UseProgram(item, false);
    const Placement placement = PlacementOf(item, view->eye);
    program.Set("row0", placement[0]);
    program.Set("row1", placement[1]);
    program.Set("row2", placement[2]);
    gl::SetState(blend, depth, CullOf(item));
    mesh.Draw(0, static_cast<int>(indexCount), stats);
}

// Expects at least one item, all matched by `CanShareCall`, so the first can speak for the rest in
// shader, uniforms and culling.
void ModelPainter::DrawInstances(const std::vector<const DrawItem*>& items, DrawStats& stats) {
    const DrawItem& first = *items.front();
    std::vector<Placement> placements;
    for (const DrawItem* item : items)
        placements.push_back(PlacementOf(*item, view->eye));

    gl::Mesh& mesh = MeshOf(*first.primitive);
    mesh.SetInstances(placements);
    UseProgram(first, true);
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, CullOf(first));
    mesh.Draw(0, static_cast<int>(first.primitive->indices.size()), stats, static_cast<int>(items.size()));
}

} // namespace engine
