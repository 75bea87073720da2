#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

/// The stages of one step, in order. Starts follow `Input`, and each pass over the components comes just before the
/// phase of its name.
enum class Phase {
    Input,
    PhysicsStep,
    Contacts,
    Update,
    Tweens,
    Calls,
    Routines,
    Animation,
    LateUpdate,
    EndOfFrame,
    Layout
};

/// An engine or platform service whose state belongs to one launch. Reached through `World::Use`.
class System : public Tracked {
public:
    virtual void OnPhase(Phase) {}
    /// Whether it is waiting for something outside the process's virtual time, such as an HTTP reply.
    virtual bool IsWaitingForIo() const { return false; }
};

/// One launch of the application: the object tree, the systems and the step. Only one exists at a time.
class World {
public:
    World();
    /// Destroys every object, latest scene first, then the systems, latest first, and resets process-wide state.
    ~World();

    static World& Current();
    static bool Exists();

    /// The launch's one `T`, made on first use.
    template <class T>
    static T& Use() {
        static Ref<T> system;
        if (!system)
            system = &Current().AddSystem(std::make_unique<T>());
        return *system;
    }
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        return static_cast<T&>(*systems.emplace_back(std::move(system)));
    }

    /// Advances the game by 1/60 s.
    void Step();
    bool IsWaitingForIo() const;

    // Repeating the current state sends nothing.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// In the background, or minimised.
    bool IsPaused() const { return paused; }
    /// Sends pause, then quit. The owner destroys the world next.
    void Quit();
    /// Asks the main loop to end after this step.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// The unnamed parent of the top-level objects.
    Object& Root() { return *root; }
    int ObjectCount() const { return objectCount; }
    /// Changes whenever a component is added, in any launch.
    static std::uint64_t Revision() { return revision; }

private:
    friend class Object;
    friend class Component;
    friend class SceneBuilder;

    void Enlist(Component& component);
    void RunStarts();
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void RunPhase(Phase phase);
    void Notify(const std::function<void(Component&)>& hook);
    void DestroyDoomed();
    void DestroyNow(Object& object);
    static void RunDestroyHooks(Object& object);
    static void Release(Object& object);

    static inline std::uint64_t revision = 0;

    std::unique_ptr<Object> root;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Component>> passes[Component::PASS_COUNT];
    std::vector<Ref<Component>> joining[Component::PASS_COUNT];
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    int objectCount = 0;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

/// The first `T` in tree order. This walks the whole tree: keep the result.
template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    return World::Current().Root().GetInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    return World::Current().Root().GetAllInChildren<T>(includeInactive);
}
/// The first active object with that tag.
Ref<Object> FindWithTag(std::string_view tag);

/// The one `T` of the loaded scenes, active or not: found on first use and remembered for as long as it lives.
template <class T>
Ref<T> FindSingleton() {
    static Ref<T> instance;
    static std::uint64_t searchedAt = 0;
    if (!instance && World::Exists() && std::exchange(searchedAt, World::Revision()) != World::Revision())
        instance = FindComponent<T>(true);
    return instance;
}

} // namespace engine
