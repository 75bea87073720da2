#pragma once

#include "engine/physics/Queries.h"
#include "engine/scene/World.h"

#include <btBulletCollisionCommon.h>

namespace engine {

/// An enabled collider as Bullet knows it.
struct CollisionProxy {
    Collider* collider = nullptr;
    Ref<Body> body;
    /// New each time the collider is enabled.
    std::uint64_t serial = 0;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    Vec3 halfSize{0};
    bool stale = false;
};

/// Keeps Bullet's collision world in step with the colliders, and reports contacts. Game code uses Queries.h.
class Physics : public System {
public:
    Physics();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(CollisionProxy& proxy);
    /// For a collider about to vanish: its exits cannot wait for the next step.
    void EndContactsOf(const Collider& collider);

    std::vector<RayHit> Cast(const Vec3& origin, const Vec3& direction, float length, LayerMask mask);
    std::vector<Ref<Collider>> Overlap(const Bounds& box, LayerMask mask);

private:
    using Hook = void (Component::*)(Collider&);

    struct Contact {
        Ref<Collider> mover, other;
        std::uint64_t moverSerial, otherSerial;
        bool trigger;

        bool operator==(const Contact&) const = default;
    };

    void OnPhase(Phase phase) override;
    std::vector<Contact> FindContacts();
    std::vector<CollisionProxy*> Touching(btCollisionObject& object);
    void Synchronize();
    static void Place(CollisionProxy& proxy);
    static bool Contains(const CollisionProxy& proxy, const btVector3& point);
    static void Report(const Contact& contact, Hook triggerHook, Hook collisionHook);
    static void Deliver(Collider& to, Collider& other, Hook hook);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Only bodies look for contacts, so the broad phase need keep no pairs.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<CollisionProxy*> movers, staleProxies;
    std::vector<Contact> contacts;
    std::uint64_t lastSerial = 0;
};

} // namespace engine
