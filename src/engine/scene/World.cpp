/*
 * Runs one launch: it owns the object tree and the systems, and drives both through a fixed order
 * of hooks and phases in `Step`. Enabled components wait for their start, then join the sorted
 * list of each pass they take part in. Destruction is queued and carried out near the end of the
 * step. Since hooks may enable, destroy or add things at any point, the loops work on handles,
 * snapshots or indices and check again before each call.
 */
#include "engine/scene/World.h"

#include "engine/base/Global.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

World* current = nullptr;

// Depth first, so a match deep below an earlier child wins over a later sibling. An inactive child
// hides its whole subtree, and `object` itself is not tested.
Ref<Object> FindWithTagBelow(const Object& object, std::string_view tag) {
    for (Object* child : object.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Tag() == tag)
            return child;
        if (Ref<Object> found = FindWithTagBelow(*child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

World::World() {
    if (current)
        throw std::logic_error("there is a world already");
    current = this;
    root.reset(new Object({}));
    root->activeInTree = true;
}

// Every hook runs before anything is freed, so that what saves itself on destruction still finds the others.
World::~World() {
    const std::vector<Ref<Object>> scenes(root->children.rbegin(), root->children.rend());
    for (const Ref<Object>& scene : scenes)
        scene->SetActive(false);
    root->SetActive(false);
    for (const Ref<Object>& scene : scenes)
        RunDestroyHooks(*scene);
    // Catches components outside the listed scenes, such as objects made by the hooks above. It
    // also reaches the scenes' components again, so `Finish` has to bear a repeated call.
    RunDestroyHooks(*root);
    Release(*root);
    // From here `Exists` is false, though `Current` still works for the systems' destructors until
    // the end.
    root.reset();

    while (!systems.empty()) {
        // Taken out of the list first, so that the system's destructor runs when it is no longer
        // listed.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    ResetGlobals();
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

bool World::Exists() {
    return current && current->root;
}

void World::Step() {
    Time::Advance();
    Input::Advance();
    RunPhase(Phase::Input);
    RunStarts();
    // With no time passing, physics and contacts are skipped, but updates and the later phases
    // still run.
    if (Time::Delta() > 0) {
        RunPass(Component::PHYSICS_STEP, &Component::OnPhysicsStep);
        RunPhase(Phase::PhysicsStep);
        RunPhase(Phase::Contacts);
    }
    RunPass(Component::UPDATE, &Component::OnUpdate);
    for (const Phase phase : {Phase::Update, Phase::Tweens, Phase::Calls, Phase::Routines, Phase::Animation})
        RunPhase(phase);
    RunPass(Component::LATE_UPDATE, &Component::OnLateUpdate);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
    // After the last hooks of the frame and before layout, which therefore no longer meets the
    // doomed objects.
    DestroyDoomed();
    RunPhase(Phase::Layout);
}

bool World::IsWaitingForIo() const {
    return std::ranges::any_of(systems, &System::IsWaitingForIo);
}

void World::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) != nowFocused)
        Notify([=](Component& component) { component.OnApplicationFocus(nowFocused); });
}

void World::SetPaused(bool nowPaused) {
    if (std::exchange(paused, nowPaused) != nowPaused)
        Notify([=](Component& component) { component.OnApplicationPause(nowPaused); });
}

void World::Quit() {
    // Sends a pause only if the world was not paused already; the quit hook follows either way.
    SetPaused(true);
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void World::Enlist(Component& component) {
    if (!component.started) {
        awaitingStart.emplace_back(component);
        return;
    }
    // `listed` stays true while a component is in `joining` or `passes`, so switching it off and
    // on between two passes does not enter it twice.
    for (int pass = 0; pass < Component::PASS_COUNT; ++pass)
        if (component.takesPart[pass] && !std::exchange(component.listed[pass], true))
            joining[pass].emplace_back(component);
}

void World::RunStarts() {
    // A start may enable further components, which join the end of the list.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // Stopped components are dropped without being marked as started. Marking comes before
        // `Enlist`, which would otherwise queue the component for a start again.
        if (!component || !component->running || std::exchange(component->started, true))
            continue;
        Enlist(*component);
        Guarded(typeid(*component), [&] { component->OnStart(); });
    }
    awaitingStart.clear();
}

void World::RunPass(Component::Pass pass, void (Component::*hook)()) {
    std::vector<Ref<Component>>& members = passes[pass];
    // Dropping a member also clears its `listed` flag, which allows `Enlist` to add it again
    // later.
    std::erase_if(members, [pass](const Ref<Component>& member) {
        if (member)
            member->listed[pass] = member->running && member->takesPart[pass];
        return !member || !member->listed[pass];
    });
    for (const Ref<Component>& newcomer : joining[pass])
        if (newcomer)
            members.insert(std::ranges::upper_bound(members, newcomer->UpdateOrder(), {},
                                                    [](const Ref<Component>& member) { return member->UpdateOrder(); }),
                           newcomer);
    joining[pass].clear();

    // Components enabled by a hook go to `joining`, so this list does not change under the loop.
    // Those stopped by an earlier hook are skipped.
    for (const Ref<Component>& member : members)
        if (Component* component = member.Get(); component && component->running)
            Guarded(typeid(*component), [&] { (component->*hook)(); });
}

void World::RunPhase(Phase phase) {
    // By index, since a phase may add a system through `World::Use` and reallocate the list. The
    // new system still gets the current phase.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        Guarded(typeid(system), [&] { system.OnPhase(phase); });
    }
}

void World::Notify(const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& member : root->GetAllInChildren<Component>())
        if (Component* component = member.Get(); component && component->created && component->object->IsActive())
            Guarded(typeid(*component), [&] { hook(*component); });
}

void World::DestroyDoomed() {
    // Destroy hooks may doom more, so this repeats until both lists are empty; `std::exchange`
    // lets them fill a fresh list during the loop.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            component->Finish();
            const Component* gone = component.Get();
            std::erase_if(gone->object->components, [gone](const auto& owned) { return owned.get() == gone; });
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
}

// Needs a parent, so the root cannot go this way. Hooks run while the object is still in the tree;
// only then is it detached, its handles emptied and its memory freed.
void World::DestroyNow(Object& object) {
    object.SetActive(false);
    RunDestroyHooks(object);
    std::erase(object.parent->children, &object);
    Release(object);
    delete &object;
}

void World::RunDestroyHooks(Object& object) {
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(true))
        if (component && component->object->IsInside(object))
            component->Finish();
}

/// Empties every handle into the subtree, so that no destructor meets a half-destroyed neighbour.
void World::Release(Object& object) {
    object.EndLifetime();
    for (const auto& component : object.components) {
        component->StopAllRoutines();
        component->EndLifetime();
    }
    for (Object* child : object.children)
        Release(*child);
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FindWithTagBelow(World::Current().Root(), tag);
}

} // namespace engine
