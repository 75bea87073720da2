/*
 * Grows a box point by point and carries it through matrices.
 */
#pragma once

#include "engine/base/Math.h"

#include <limits>

namespace engine {

/// An axis-aligned box around something drawn; empty at first.
struct Extent {
    // The bounds start inverted, so the first included point becomes both corners.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Extent Around(const Vec3& center, const Vec3& halfSize) { return {center - halfSize, center + halfSize}; }

    // Include moves all three axes together, so x alone tells.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Extent Transformed(const Mat4& matrix) const {
        const Vec3 half = HalfSize();
        // Absolute columns give the box around the turned box: half sizes (1, 2, 3) turned 90
        // degrees about y become (3, 2, 1).
        return Around(matrix * Vec4(Center(), 1),
                      glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    }
};

} // namespace engine
