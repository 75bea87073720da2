#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Extent.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {

/// What one camera sees at one moment. Its matrices take positions relative to `eye`, which keeps the picture steady
/// far down the road.
class View {
public:
    View(const Vec3& eye, const Quat& rotation, const Mat4& projection, LayerMask mask, const WorldBend& bend);

    /// Whether any of this box of the world may show, once bent.
    bool Sees(const Extent& box) const;
    /// Where a point of the world is drawn, relative to the eye.
    Vec3 Bent(const Vec3& point) const { return point - eye + bend.OffsetAt(point.z - eye.z); }
    Vec4 ToClip(const Vec3& point) const { return viewProjection * Vec4(Bent(point), 1); }
    bool IsPerspective() const { return projection[3][3] == 0; }

    const Vec3 eye;
    const Quat rotation;
    const Mat4 projection;
    const Mat4 viewProjection;
    const LayerMask mask;
    const WorldBend bend;

private:
    std::array<Vec4, 6> planes;
};

} // namespace engine
