#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

struct CollisionProxy;

struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// A shape that rays hit and bodies touch. It follows its object's transform, tag and layer.
/// Markup: `center`, `trigger`, and the shape's own size.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const std::string& Tag() const { return GetObject().Tag(); }
    bool IsTrigger() const { return trigger; }
    /// A contact in progress ends and begins anew as the other kind.
    void SetTrigger(bool isTrigger) { trigger = isTrigger; }
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& newCenter);
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& newSize);
    Bounds WorldBounds() const;

protected:
    enum class Shape { Box, Sphere, Wedge };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    virtual Shape GetShape() const = 0;

private:
    friend class Physics;

    Vec3 center{0};
    Vec3 size{1};
    bool trigger = false;
    std::unique_ptr<CollisionProxy> proxy;
};

/// Markup: `size`, or `min` and `max` corners.
class BoxCollider : public Collider {
    Shape GetShape() const override { return Shape::Box; }
};

/// Markup: `radius`.
class SphereCollider : public Collider {
    Shape GetShape() const override { return Shape::Sphere; }
};

/// The lower half of a box, rising towards +z. Markup as for a box.
class WedgeCollider : public Collider {
    Shape GetShape() const override { return Shape::Wedge; }
};

/// Marks an object whose colliders, its children's included, look for contacts: two colliders without a body never
/// meet. Contacts are only reported, to both sides; nothing is pushed. Within a step exits come first, then the
/// rest from the lowest collider to the highest.
class Body : public Component {};

} // namespace engine
