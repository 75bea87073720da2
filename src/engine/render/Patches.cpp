/*
 * Sorts the triangles of a large primitive into grid cells once, then picks for each view those
 * that may show. CutIntoPatches writes indices and planes in the same order, and each patch is a
 * run of them, so triangle i owns planes[i] and the three indices from i * 3;
 * CollectVisibleTriangles depends on that. Whole patches are dropped by their bounds first, then
 * single triangles by their facing.
 */
#include "engine/render/Patches.h"

#include "engine/render/View.h"

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int LEAST_TRIANGLES = 400;
constexpr Vec3 PATCH_SIZE{3, 6, 4};
/// Keeps triangles seen nearly edge-on, whose facing the bend may tip.
constexpr float FACING_SLACK = 0.05f;

using Triangle = std::array<gl::Mesh::Index, 3>;

/// The bend is a shear near any one point, so a triangle there faces the eye just when, unbent, it faces this place.
Vec3 ApparentEye(const View& view, float z) {
    // Up to `bend.start` the shift is zero. With a start of 10 and z 30 ahead, it is 900 - 100 =
    // 800 times the curve.
    const float ahead = std::max(z - view.eye.z, view.bend.start);
    return view.eye + Vec3(view.bend.curve * (ahead * ahead - view.bend.start * view.bend.start), 0);
}

} // namespace

void CutIntoPatches(Primitive& primitive) {
    // Blended triangles mix according to their order, which cutting would change.
    if (primitive.TriangleCount() < LEAST_TRIANGLES || primitive.material.blended)
        return;
    const auto corner = [&](gl::Mesh::Index index) { return primitive.vertices[index].position; };

    std::map<std::array<float, 3>, std::vector<Triangle>> cells;
    for (auto index = primitive.indices.begin(); index != primitive.indices.end(); index += 3) {
        // The cell nearest to the triangle's middle: a mean x of 4 gives 4 / 3, rounded to 1, the
        // cell from 1.5 to 4.5.
        const Vec3 cell = glm::round((corner(index[0]) + corner(index[1]) + corner(index[2])) / (3.0f * PATCH_SIZE));
        cells[{cell.x, cell.y, cell.z}].push_back({index[0], index[1], index[2]});
    }

    // The cells hold copies by now. From here the triangle count grows with what is put back,
    // which gives each patch its first triangle.
    primitive.indices.clear();
    for (const auto& [cell, triangles] : cells) {
        Primitive::Patch patch{{}, primitive.TriangleCount(), static_cast<int>(triangles.size())};
        for (const auto& [a, b, c] : triangles) {
            // The order of the factors decides which side is the front; swapped, the facing test
            // would keep the wrong triangles.
            const Vec3 across = glm::cross(corner(c) - corner(a), corner(b) - corner(a));
            // A triangle without area gets a zero plane, which passes the facing test from
            // everywhere.
            const Vec3 normal = across / std::max(glm::length(across), std::numeric_limits<float>::min());
            primitive.planes.emplace_back(normal, -glm::dot(normal, corner(a)));
            for (const gl::Mesh::Index index : {a, b, c}) {
                primitive.indices.push_back(index);
                patch.extent.Include(corner(index));
            }
        }
        primitive.patches.push_back(patch);
    }
}

void CollectVisibleTriangles(const Primitive& primitive, const Mat4& toWorld, const View& view,
                             std::vector<gl::Mesh::Index>& indices) {
    struct Seen {
        const Primitive::Patch* patch;
        Extent box;
        float distance;
    };
    std::vector<Seen> seen;
    for (const Primitive::Patch& patch : primitive.patches)
        if (const Extent box = patch.extent.Transformed(toWorld); view.Sees(box))
            seen.push_back({&patch, box, SqrLength(box.Center() - view.eye)});
    std::ranges::sort(seen, {}, &Seen::distance);

    // Without perspective there is no single eye point to measure the facing from.
    const bool keepsAll = primitive.material.doubleSided || !view.IsPerspective();
    const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
    // Moving the eye into the primitive's space lets the stored planes be used as they are. The 1
    // in w brings in the plane's offset.
    const auto localEye = [&](float z) { return Vec4(toLocal * (ApparentEye(view, z) - Vec3(toWorld[3])), 1); };
    indices.clear();
    for (const auto& [patch, box, distance] : seen) {
        // The apparent eye shifts with depth, so a triangle is dropped only if it faces away from
        // both ends of its patch.
        const Vec4 nearEye = localEye(box.min.z), farEye = localEye(box.max.z);
        for (int i = patch->firstTriangle; i < patch->firstTriangle + patch->triangleCount; ++i) {
            const Vec4& plane = primitive.planes[i];
            if (keepsAll || std::max(glm::dot(plane, nearEye), glm::dot(plane, farEye)) > -FACING_SLACK)
                for (int corner = 0; corner < 3; ++corner)
                    indices.push_back(primitive.indices[i * 3 + corner]);
        }
    }
}

} // namespace engine
