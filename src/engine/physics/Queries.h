#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Every layer but "IgnoreRay".
LayerMask DefaultRayMask();

/// The nearest hit. Rays hit triggers, skip a collider that they start in, miss at length 0, and see objects moved
/// earlier in the step.
std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length,
                              LayerMask mask = DefaultRayMask());
/// Nearest first.
std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                               LayerMask mask = DefaultRayMask());
/// The colliders that touch this box of the world, lowest first.
std::vector<Ref<Collider>> Overlap(const Bounds& box, LayerMask mask = DefaultRayMask());

} // namespace engine
