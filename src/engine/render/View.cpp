/*
 * Holds a camera's matrices and tests boxes against the six planes of its view. `viewProjection`
 * only turns and projects, so positions must have the eye subtracted first, as Sees does.
 */
#include "engine/render/View.h"

namespace engine {

View::View(const Vec3& eye, const Quat& rotation, const Mat4& projection, LayerMask mask, const WorldBend& bend)
    : eye(eye), rotation(rotation), projection(projection),
      viewProjection(projection * glm::mat4_cast(glm::conjugate(rotation))), mask(mask), bend(bend) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view if each clip coordinate lies between -w and w, which gives two planes
        // per axis.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Extent& box) const {
    // The box is widened to hold its shift at both its near and far ends.
    const Vec3 nearShift = bend.OffsetAt(box.min.z - eye.z), farShift = bend.OffsetAt(box.max.z - eye.z);
    const Extent bent{box.min - eye + glm::min(nearShift, farShift), box.max - eye + glm::max(nearShift, farShift)};
    const Vec3 center = bent.Center(), half = bent.HalfSize();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal, so a box is dropped only if it lies
        // wholly behind one plane.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace engine
