/*
 * Mirrors the enabled colliders in a Bullet collision world, answers ray and box queries from it
 * and reports contacts. Moves and resizes are only queued by MarkStale; Synchronize applies them
 * before Cast, Overlap and FindContacts look at the world. In the contacts phase OnPhase compares
 * the new list of contacts with the last one to tell exits, enters and stays apart. Serial numbers
 * settle ties in the sort orders and distinguish a re-enabled collider from its earlier self.
 */
#include "engine/physics/Physics.h"

namespace engine {

namespace {

constexpr float LONGEST_RAY = 10'000;
// Keeps flat shapes from having no thickness at all, and Contains from dividing by zero.
constexpr float THINNEST_HALF = 1e-4f;
// Bullet would otherwise set aside pools for thousands of contacts up front. It falls back to the
// heap when a pool is full, so this is no limit on contacts.
constexpr int POOLED_CONTACTS = 64;

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// Works only for objects that went through Add, which sets the user pointer. The probe in Overlap
// has none.
CollisionProxy& ProxyOf(const btCollisionObject& object) {
    return *static_cast<CollisionProxy*>(object.getUserPointer());
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return info;
}

std::unique_ptr<btConvexShape> MakeBox(const Vec3& half) {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(0);
    return box;
}

// A prism of six corners: on either side in x the low back, the low front and the high front. In
// units of `half` the slope is the plane y = z, which Contains relies on. Bullet's default margin
// would pad the hull outwards, hence 0.
std::unique_ptr<btConvexShape> MakeWedge(const Vec3& half) {
    auto wedge = std::make_unique<btConvexHullShape>();
    wedge->setMargin(0);
    for (const float side : {-1.0f, 1.0f})
        for (const Vec3 corner : {Vec3(side, -1, -1), Vec3(side, -1, 1), Vec3(side, 1, 1)})
            wedge->addPoint(ToBullet(corner * half));
    return wedge;
}

struct TouchCollector : btCollisionWorld::ContactResultCallback {
    explicit TouchCollector(const btCollisionObject& self) : self(self) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order, so the other side is whichever is not `self`.
        CollisionProxy* other = &ProxyOf(*(a->getCollisionObject() == &self ? b : a)->getCollisionObject());
        // Bullet can also report points that are close but still apart, with a distance above 0;
        // exact touching counts. One pair may yield several points, but is kept once.
        if (point.getDistance() <= 0 && std::ranges::find(found, other) == found.end())
            found.push_back(other);
        return 0;
    }

    const btCollisionObject& self;
    std::vector<CollisionProxy*> found;
};

} // namespace

Physics::Physics() : configuration(SmallPools()) {
    // Puts off the search for overlapping pairs to a pass that this class does not run. Otherwise
    // each object added or moved would search the tree at once, for pairs that `noPairs` does not
    // keep.
    broadphase.m_deferedcollide = true;
}

void Physics::Add(Collider& collider) {
    collider.proxy = std::make_unique<CollisionProxy>();
    CollisionProxy& proxy = *collider.proxy;
    proxy.collider = &collider;
    // Set only here, so the proxy keeps the body that was found when the collider was enabled.
    proxy.body = collider.GetObject().GetInParents<Body>();
    proxy.serial = ++lastSerial;
    proxy.object.setUserPointer(&proxy);
    // Must come before addCollisionObject, which asks the shape for its bounds.
    Place(proxy);
    world.addCollisionObject(&proxy.object);
    if (proxy.body)
        movers.push_back(&proxy);
}

// Both lists hold plain pointers, so the proxy has to leave them before it is freed. `contacts` is
// left alone: the next contacts phase finds the pair gone and reports the exit.
void Physics::Remove(Collider& collider) {
    world.removeCollisionObject(&collider.proxy->object);
    std::erase(movers, collider.proxy.get());
    std::erase(staleProxies, collider.proxy.get());
    collider.proxy.reset();
}

void Physics::MarkStale(CollisionProxy& proxy) {
    // The flag keeps a proxy from being queued twice, however often it moves before the next
    // Synchronize.
    if (!std::exchange(proxy.stale, true))
        staleProxies.push_back(&proxy);
}

void Physics::Synchronize() {
    for (CollisionProxy* proxy : staleProxies) {
        Place(*proxy);
        btVector3 min, max;
        proxy->shape->getAabb(proxy->object.getWorldTransform(), min, max);
        // Place moves the object but not its entry in the broad phase. With the old bounds,
        // queries would still look for it where it was.
        broadphase.setAabb(proxy->object.getBroadphaseHandle(), min, max, &dispatcher);
    }
    staleProxies.clear();
}

void Physics::Place(CollisionProxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Object& object = collider.GetObject();
    // A mirrored object has a negative scale, hence the inner abs: size 2 at scale -3 gives a half
    // size of 3.
    const Vec3 half = glm::max(glm::abs(collider.size * object.WorldScale()) * 0.5f, THINNEST_HALF);
    // Moving and turning keep the shape; only a new size rebuilds it. `halfSize` starts at 0 and
    // `half` is at least THINNEST_HALF, so the first call always builds one.
    if (half != std::exchange(proxy.halfSize, half)) {
        switch (collider.GetShape()) {
            case Collider::Shape::Box: proxy.shape = MakeBox(half); break;
            case Collider::Shape::Wedge: proxy.shape = MakeWedge(half); break;
            case Collider::Shape::Sphere:
                // Bullet's sphere has one radius, so the largest axis decides: size 2 at scale (1,
                // 2, 1) gives radius 2.
                proxy.shape = std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
                break;
        }
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    const Quat turn = object.Rotation();
    // Carries only position and rotation, as the scale is already in the shape.
    proxy.object.setWorldTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(object.TransformPoint(collider.center))));
    proxy.stale = false;
}

// Tests the point in the shape's own unturned space. A point exactly on the surface is outside, so
// a ray that starts there can still hit.
bool Physics::Contains(const CollisionProxy& proxy, const btVector3& point) {
    const Vec3 local = FromBullet(proxy.object.getWorldTransform().invXform(point));
    const Collider::Shape shape = proxy.collider->GetShape();
    if (shape == Collider::Shape::Sphere)
        return glm::length(local) < proxy.shape->getMargin();
    // Scales the box to run from -1 to 1. In a wedge (0, -0.5, 0.5) is then inside, while (0, 0.5,
    // -0.5) lies above the slope.
    const Vec3 unit = local / proxy.halfSize;
    return glm::all(glm::lessThan(glm::abs(unit), Vec3(1))) && (shape == Collider::Shape::Box || unit.y < unit.z);
}

std::vector<RayHit> Physics::Cast(const Vec3& origin, const Vec3& direction, float length, LayerMask mask) {
    struct HitCollector : btCollisionWorld::RayResultCallback {
        // Asked before the exact test, so that colliders on other layers, or around the ray's
        // start, cost no more than this.
        bool needsCollision(btBroadphaseProxy* candidate) const override {
            const CollisionProxy& proxy = ProxyOf(*static_cast<btCollisionObject*>(candidate->m_clientObject));
            return mask.Has(proxy.collider->GetObject().GetLayer()) && !Contains(proxy, from);
        }
        // For convex shapes Bullet gives the normal in world space, whatever the member's name
        // says. Returning the unchanged fraction keeps the ray at full length; returning the hit's
        // own would lose the colliders behind it.
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool) override {
            hits.push_back({ProxyOf(*hit.m_collisionObject).collider, FromBullet(from.lerp(to, hit.m_hitFraction)),
                            FromBullet(hit.m_hitNormalLocal),
                            static_cast<float>(from.distance(to) * hit.m_hitFraction)});
            return m_closestHitFraction;
        }

        LayerMask mask;
        btVector3 from, to;
        std::vector<RayHit> hits;
    };

    const Vec3 heading = Normalized(direction);
    // The negated comparison also refuses a length that is not a number.
    if (!(length > 0) || heading == Vec3(0))
        return {};
    Synchronize();

    HitCollector ray;
    ray.mask = mask;
    ray.from = ToBullet(origin);
    // The cap keeps an infinite length usable, since hits are found as fractions of the way from
    // `from` to `to`.
    ray.to = ray.from + ToBullet(heading) * std::min(length, LONGEST_RAY);
    world.rayTest(ray.from, ray.to, ray);
    // Hits at the same distance go by serial, so the collider enabled earlier comes first.
    std::ranges::sort(ray.hits, {},
                      [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->proxy->serial); });
    return std::move(ray.hits);
}

std::vector<Ref<Collider>> Physics::Overlap(const Bounds& box, LayerMask mask) {
    Synchronize();
    btBoxShape shape(ToBullet(glm::max(box.Size() * 0.5f, THINNEST_HALF)));
    shape.setMargin(0);
    // The probe is never added to the world: contactTest needs only its shape and transform.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.getWorldTransform().setOrigin(ToBullet(box.Center()));

    std::vector<Ref<Collider>> found;
    for (const CollisionProxy* proxy : Touching(probe))
        if (mask.Has(proxy->collider->GetObject().GetLayer()))
            found.emplace_back(proxy->collider);
    return found;
}

// Lists what touches the object, from the lowest bottom edge to the highest, then by serial, so
// the order does not depend on how Bullet walks its tree. Bullet leaves out the object itself.
std::vector<CollisionProxy*> Physics::Touching(btCollisionObject& object) {
    TouchCollector collector(object);
    world.contactTest(&object, collector);
    std::ranges::sort(collector.found, {}, [](const CollisionProxy* proxy) {
        return std::pair(proxy->collider->WorldBounds().min.y, proxy->serial);
    });
    return std::move(collector.found);
}

std::vector<Physics::Contact> Physics::FindContacts() {
    Synchronize();
    std::vector<Contact> found;
    for (CollisionProxy* mover : movers) {
        for (const CollisionProxy* other : Touching(mover->object)) {
            // Two colliders with bodies find each other twice. With serials 3 and 7, the pair is
            // kept when 3 is the mover and dropped when 7 is, so it also compares equal from step
            // to step.
            const bool foundFromOtherSide = other->body && other->serial < mover->serial;
            // Colliders under the same body do not meet.
            if (other->body != mover->body && !foundFromOtherSide)
                found.push_back({mover->collider, other->collider, mover->serial, other->serial,
                                 mover->collider->trigger || other->collider->trigger});
        }
    }
    return found;
}

void Physics::OnPhase(Phase phase) {
    if (phase != Phase::Contacts)
        return;
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    // Contacts are equal only if serials and trigger flag match too. A collider switched off and
    // on again between two steps therefore gives an exit and then an enter, not a stay.
    for (const Contact& contact : before)
        if (std::ranges::find(contacts, contact) == contacts.end())
            Report(contact, &Component::OnTriggerExit, &Component::OnCollisionExit);

    for (const Contact& contact : contacts) {
        // An earlier handler may have switched either side off.
        if (!contact.mover->IsRunning() || !contact.other->IsRunning())
            continue;
        if (std::ranges::find(before, contact) == before.end())
            Report(contact, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
        else
            Report(contact, &Component::OnTriggerStay, &Component::OnCollisionStay);
    }
}

void Physics::EndContactsOf(const Collider& collider) {
    const auto isKept = [&](const Contact& contact) {
        return contact.mover.Get() != &collider && contact.other.Get() != &collider;
    };
    // Partitions rather than removes, as the ended contacts are still needed for the reports; the
    // others keep their order.
    const auto firstEnded = std::stable_partition(contacts.begin(), contacts.end(), isKept);
    const std::vector<Contact> ended(firstEnded, contacts.end());
    // They leave the list before any hook runs, so a hook that ends further contacts cannot report
    // these again.
    contacts.erase(firstEnded, contacts.end());
    for (const Contact& contact : ended)
        Report(contact, &Component::OnTriggerExit, &Component::OnCollisionExit);
}

void Physics::Report(const Contact& contact, Hook triggerHook, Hook collisionHook) {
    // Uses the flag stored with the contact, so an exit is of the same kind as its enter even if
    // SetTrigger was called since.
    const Hook hook = contact.trigger ? triggerHook : collisionHook;
    Deliver(*contact.mover, *contact.other, hook);
    Deliver(*contact.other, *contact.mover, hook);
}

void Physics::Deliver(Collider& to, Collider& other, Hook hook) {
    const auto tell = [&](const Object& object) {
        // A hook may add or remove components or switch the object off, so size and state are
        // checked anew each time round, and an index is used because iterators could become
        // invalid.
        for (std::size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
            Component& component = *object.Components()[i];
            Guarded(typeid(component), [&] { (component.*hook)(other); });
        }
    };
    const Ref<Body> body = to.GetObject().GetInParents<Body>();
    tell(to.GetObject());
    // The body's object hears of contacts of its children's colliders as well, but only once if
    // the collider sits on that same object.
    if (body && &body->GetObject() != &to.GetObject())
        tell(body->GetObject());
}

LayerMask DefaultRayMask() {
    static const LayerMask mask = LayerMask::All().Without(Layer("IgnoreRay"));
    return mask;
}

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask mask) {
    // Gathers and sorts all the hits to take the first, so it costs as much as RaycastAll.
    const std::vector<RayHit> hits = RaycastAll(origin, direction, length, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float length, LayerMask mask) {
    return World::Use<Physics>().Cast(origin, direction, length, mask);
}

std::vector<Ref<Collider>> Overlap(const Bounds& box, LayerMask mask) {
    return World::Use<Physics>().Overlap(box, mask);
}

} // namespace engine
