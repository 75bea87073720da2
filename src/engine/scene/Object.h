#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

/// A node of the scene tree: a transform, a tag, a layer and components.
class Object final : public Tracked {
public:
    /// An empty, active object; without a parent, at the top of the tree.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Takes effect at the end of the step, children included.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsAwaitingDestruction() const;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    /// Creation, enable and disable hooks run inside this call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// This object and all its parents.
    bool IsActive() const { return activeInTree; }

    /// Empty at the top of the tree.
    Ref<Object> Parent() const;
    void SetParent(Object* newParent, bool keepWorldTransform = true);
    /// Do not hold the list across calls that create or move objects.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws past the end.
    Object& Child(int index) const { return *children.at(index); }
    /// The first descendant of that name, active or not.
    Ref<Object> Find(std::string_view descendantName) const;
    /// Also true of the object itself.
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// In world space.
    void Translate(const Vec3& offset) { SetPosition(Position() + offset); }
    /// About the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    /// Changes whenever the world matrix does.
    std::uint32_t TransformVersion() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// On an active object its creation and enable hooks run inside the call. It is bound to no markup.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(Search(Is<T>, Reach::Self));
    }
    /// Includes the object itself.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return Cast<T>(Search(Is<T>, includeInactive ? Reach::Children : Reach::ActiveChildren));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return Cast<T>(Search(Is<T>, Reach::Parents));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Collect<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Reach::Children : Reach::ActiveChildren);
    }

private:
    friend class Component;
    friend class World;
    friend class SceneBuilder;

    enum class Reach { Self, ActiveChildren, Children, Parents };

    explicit Object(std::string name);

    template <class T>
    static T* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static bool Is(Component& component) {
        return Cast<T>(&component) != nullptr;
    }
    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const {
        std::vector<Ref<T>> found;
        Search(
            [&](Component& component) {
                if (T* match = Cast<T>(&component))
                    found.emplace_back(match);
                return false;
            },
            reach);
        return found;
    }
    Component* Search(const std::function<bool(Component&)>& accept, Reach reach) const;

    Component& Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    void InvalidateTransform();

    std::string name;
    std::string tag;
    Layer layer;
    bool activeSelf = true;
    bool activeInTree = false;
    bool doomed = false;
    bool underConstruction = false;
    bool moveIsWatched = false;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable std::uint32_t transformVersion = 0;
    mutable bool worldMatrixStale = true;
};

} // namespace engine
