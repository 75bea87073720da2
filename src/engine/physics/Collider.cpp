/*
 * Holds a collision shape's centre and size in its object's space and keeps Physics informed.
 * Enabling creates the proxy through Physics::Add and disabling drops it; in between, changes only
 * mark it stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(WedgeCollider);
REGISTER_COMPONENT(Body);

// Defined here, where CollisionProxy is complete, since unique_ptr cannot delete an incomplete
// type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    OnMoved();
}

void Collider::SetSize(const Vec3& newSize) {
    size = newSize;
    OnMoved();
}

Bounds Collider::WorldBounds() const {
    const Mat4& matrix = GetObject().WorldMatrix();
    // Sums how far each turned and scaled axis reaches along the world's axes. A cube of size 2
    // turned by 45 degrees about y gets half sizes of 1.41, 1 and 1.41.
    Vec3 half(0);
    for (int axis = 0; axis < 3; ++axis)
        half += glm::abs(Vec3(matrix[axis])) * size[axis] * 0.5f;
    const Vec3 middle = GetObject().TransformPoint(center);
    return {middle - half, middle + half};
}

void Collider::Bind(Binder& scene) {
    scene.Value("trigger", trigger);
    // Once `min` is given, `max` is required and `center`, `size` and `radius` are not read.
    // Corners (0, 0, 0) and (2, 4, 2) give centre (1, 2, 1) and size (2, 4, 2).
    if (Bounds corners; scene.Value("min", corners.min)) {
        scene.RequiredValue("max", corners.max);
        center = corners.Center();
        size = corners.Size();
        return;
    }
    scene.Value("center", center);
    if (float radius = 0; scene.Value("radius", radius))
        size = Vec3(2 * radius);
    else
        scene.Value("size", size);
}

void Collider::OnEnable() {
    WatchMoves();
    World::Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    World::Use<Physics>().Remove(*this);
}

void Collider::OnDestroy() {
    World::Use<Physics>().EndContactsOf(*this);
}

void Collider::OnMoved() {
    // Without a proxy there is nothing to update: Physics::Add reads the current values when the
    // collider is next enabled.
    if (proxy)
        World::Use<Physics>().MarkStale(*proxy);
}

} // namespace engine
