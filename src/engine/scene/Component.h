#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <string_view>

namespace engine {

class Binder;
class Collider;

/// A behaviour on an object. The engine calls its hooks; an error thrown from one is reported and the game goes on.
class Component : public Tracked {
public:
    Object& GetObject() const { return *object; }

    /// Another component of the same object, or an empty handle.
    template <class T>
    Ref<T> GetComponent() const {
        return object->Get<T>();
    }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this component alone, at the end of the step.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

protected:
    /// Reads the markup. Runs once, also on an inactive object, when the whole document exists and before any other
    /// hook. Other components may not be bound yet.
    virtual void Bind(Binder&) {}
    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// The object has a new parent, or a new place among its siblings. It must not change the tree.
    virtual void OnMovedInTree(bool /*keptWorldTransform*/) {}

    // These reach every created component on an active object. Quitting is: pause, quit, destruction.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts of a collider on this object, or below it when this object has the `Body`. Solid meets solid as a
    // collision; any other pair as a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    /// After `WatchMoves`: the world matrix has changed since it was last read. Only take a note here.
    virtual void OnMoved() {}
    void WatchMoves() { object->moveIsWatched = true; }

    /// Lower runs earlier within each pass; equal ones run in the order in which they were enabled.
    virtual int UpdateOrder() const { return 0; }
    /// Whether `OnCreate` runs when the document is loaded, even on an inactive object.
    virtual bool IsCreatedAtLoad() const { return false; }

private:
    friend class Object;
    friend class World;
    friend class SceneBuilder;
    friend class Physics;

    enum Pass { PHYSICS_STEP, UPDATE, LATE_UPDATE, PASS_COUNT };

    // The per-step hooks. One that is not overridden takes the component off that pass's list.
    virtual void OnPhysicsStep() { takesPart[PHYSICS_STEP] = false; }
    virtual void OnUpdate() { takesPart[UPDATE] = false; }
    virtual void OnLateUpdate() { takesPart[LATE_UPDATE] = false; }

    void Create();
    void Refresh();
    void Finish();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    bool hasRoutines = false;
    bool takesPart[PASS_COUNT] = {true, true, true};
    bool listed[PASS_COUNT] = {};
};

} // namespace engine
