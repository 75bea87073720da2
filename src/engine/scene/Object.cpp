/*
 * Keeps the scene tree, in which each object owns its children and components, and derives
 * activity and world transforms down that tree. Activity is pushed: a change updates the subtree
 * at once and then runs component hooks. World matrices are pulled: a change only marks the
 * subtree stale, and the next read recomputes through the parents. The sibling and world-space
 * setters need a parent, so they cannot be used on the root.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"
#include "engine/time/Delay.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {
    ++World::Current().objectCount;
}

// Children are deleted before this object's own components, which go with the members after this
// body. A dying child does not remove itself from its parent's list, so deleting a single object
// requires taking it out of that list as well.
Object::~Object() {
    for (const Object* child : children)
        delete child;
    --World::Current().objectCount;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& owner = parent ? *parent : World::Current().Root();
    Object& object = *owner.children.emplace_back(new Object(std::move(name)));
    object.parent = &owner;
    // Activity can be copied without running hooks because a new object has no components. Under a
    // scene that is still being built this copies false.
    object.activeInTree = owner.activeInTree;
    return object;
}

void Object::Destroy() {
    // The flag keeps an object from being queued twice.
    if (!std::exchange(doomed, true))
        World::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
    CallAfter(seconds, {this, &Object::Destroy});
}

void Object::DestroyChildren() {
    for (Object* child : children)
        child->Destroy();
}

bool Object::IsAwaitingDestruction() const {
    // Only the object that was destroyed carries the flag, so descendants find out by asking
    // upwards.
    return doomed || (parent && parent->IsAwaitingDestruction());
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active)
        RefreshActivity();
}

// The whole subtree changes before any hook runs, and all creations come before any enable.
void Object::RefreshActivity() {
    // Handles are used because a hook may destroy components that are still waiting in the list.
    // An earlier hook may also have switched an object off again, hence the second look at
    // activeInTree before creation.
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    for (const Ref<Component>& component : changed)
        if (component && component->object->activeInTree)
            component->Create();
    for (const Ref<Component>& component : changed)
        if (component)
            component->Refresh();
}

void Object::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    const bool active = activeSelf && !underConstruction && (!parent || parent->activeInTree);
    // An unchanged result ends the walk, since the children depend on nothing else above them.
    // Switching on a child of an inactive parent therefore changes activeSelf and runs no hooks.
    if (std::exchange(activeInTree, active) == active)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (Object* child : children)
        child->CollectActivityChanges(changed);
}

// The root is kept hidden: a parent that has no parent itself is reported as empty.
Ref<Object> Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldTransform) {
    Object& owner = newParent ? *newParent : World::Current().Root();
    if (&owner == parent)
        return;
    // Moving an object below itself would cut the subtree off from the root in a cycle. The root
    // contains everything, so it cannot be moved either.
    if (owner.IsInside(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be its own parent", name));

    // World values must be read before the links change. Reading the position also refreshes the
    // matrix, so that InvalidateTransform below does not stop early at a stale flag.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    std::erase(parent->children, this);
    parent = &owner;
    owner.children.push_back(this);
    InvalidateTransform();
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = owner.WorldScale();
        // With a zero on any axis of the parent no local scale can restore the world scale, so the
        // local one stays. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            SetLocalScale(scale / parentScale);
    }
    for (const auto& component : components)
        component->OnMovedInTree(keepWorldTransform);
    RefreshActivity();
}

Ref<Object> Object::Find(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->name == descendantName)
            return child;
        if (Ref<Object> found = child->Find(descendantName))
            return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    std::erase(parent->children, this);
    // The object is already out of the list when the index is clamped. With three children and
    // index 9, two remain, the index becomes 2, and the object goes last.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    for (const auto& component : components)
        component->OnMovedInTree(false);
}

void Object::SetLocalPosition(const Vec3& position) {
    // The exchange returns the old value while the right side refers to the member, already
    // updated, so this compares old with new. Setting an equal value invalidates nothing.
    if (std::exchange(localPosition, position) != localPosition)
        InvalidateTransform();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(localRotation, rotation) != localRotation)
        InvalidateTransform();
}

void Object::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != localScale)
        InvalidateTransform();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Object::SetPosition(const Vec3& position) {
    SetLocalPosition(parent->InverseTransformPoint(position));
}

void Object::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

const Mat4& Object::WorldMatrix() const {
    if (worldMatrixStale) {
        // Scaling the columns of the rotation matrix applies scale first, then rotation, then
        // translation.
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldMatrixStale = false;
        // The version counts recomputations, not moves: three moves without a read between them
        // raise it by one. TransformVersion reads the matrix first so that a pending move is
        // counted.
        ++transformVersion;
    }
    return worldMatrix;
}

std::uint32_t Object::TransformVersion() const {
    WorldMatrix();
    return transformVersion;
}

Vec3 Object::InverseTransformPoint(const Vec3& world) const {
    if (!parent)
        return world;
    // Undoes the steps in reverse: parent, translation, rotation, scale. For an unrotated
    // top-level object at x = 10 with scale 2, the world x of 14 becomes 4 and then 2. A flattened
    // axis gives 0 instead of a division by zero.
    Vec3 local = glm::conjugate(localRotation) * (parent->InverseTransformPoint(world) - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

// Below a stale object everything is stale already.
void Object::InvalidateTransform() {
    // A matrix read refreshes all parents too, which is what keeps this shortcut valid. It also
    // means that OnMoved is not repeated until the matrix has been read again.
    if (std::exchange(worldMatrixStale, true))
        return;
    if (moveIsWatched)
        for (const auto& component : components)
            component->OnMoved();
    for (Object* child : children)
        child->InvalidateTransform();
}

// Links the component without running its hooks, so that SceneBuilder can bind it first. Attach
// refreshes it straight away.
Component& Object::Adopt(std::unique_ptr<Component> component) {
    ++World::revision;
    component->object = this;
    return *components.emplace_back(std::move(component));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = Adopt(std::move(component));
    added.Refresh();
    return added;
}

Component* Object::Search(const std::function<bool(Component&)>& accept, Reach reach) const {
    for (const auto& component : components)
        if (accept(*component))
            return component.get();
    if (reach == Reach::Self)
        return nullptr;
    if (reach == Reach::Parents)
        return parent ? parent->Search(accept, reach) : nullptr;
    // The test uses activeSelf, not activeInTree, and skips the starting object, so a search from
    // an inactive object still finds components in it and in children that are switched on
    // themselves.
    for (const Object* child : children)
        if (reach == Reach::Children || child->activeSelf)
            if (Component* found = child->Search(accept, reach))
                return found;
    return nullptr;
}

} // namespace engine
