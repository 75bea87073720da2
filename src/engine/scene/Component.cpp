/*
 * Carries a component through its life: created once, switched on and off, finished once. Refresh
 * compares what should run with what does, and calls a hook only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/Routines.h"

namespace engine {

void Component::SetEnabled(bool newEnabled) {
    if (std::exchange(enabled, newEnabled) != newEnabled)
        Refresh();
}

void Component::DestroyComponent() {
    World::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!object->IsActive() || finished)
        return {};
    hasRoutines = true;
    return World::Use<Routines>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (hasRoutines)
        World::Use<Routines>().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false))
        World::Use<Routines>().StopAll(*this);
}

void Component::Create() {
    if (!finished && !std::exchange(created, true))
        Guarded(typeid(*this), [this] { OnCreate(); });
}

void Component::Refresh() {
    if (object->IsActive())
        Create();
    // Worked out after Create, because OnCreate may itself disable the component or deactivate the
    // object.
    const bool shouldRun = enabled && !finished && object->IsActive();
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (running)
        World::Current().Enlist(*this);
    Guarded(typeid(*this), [this] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // With `finished` set first, Refresh can only switch off, so a running component gets
    // OnDisable, then loses its routines, then gets OnDestroy.
    if (std::exchange(finished, true))
        return;
    Refresh();
    StopAllRoutines();
    if (created)
        Guarded(typeid(*this), [this] { OnDestroy(); });
}

} // namespace engine
