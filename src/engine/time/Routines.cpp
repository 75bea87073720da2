/*
 * Runs coroutines piece by piece. A `RoutineState` holds a stack of coroutine frames, of which the
 * innermost runs until it awaits something. `await_transform` stores the wait and its deadline in
 * that state, and `Routines` resumes it in the phase that matches the kind of wait. Ended states
 * leave the list in the layout phase, apart from the sweeps that resume routines.
 */
#include "engine/time/Routines.h"

#include "engine/time/Deadline.h"

namespace engine {

struct RoutineState {
    ~RoutineState() { Unwind(); }

    void Push(Routine routine) {
        // Must be set before the frame first runs, since `await_transform` writes through it.
        routine.frame.promise().state = this;
        stack.push_back(std::move(routine));
    }

    void Resume() {
        executing = true;
        // Goes round again when a routine has awaited or finished an inner one, so neither costs a
        // step.
        while (!ended && !ResumeInnermost()) {
        }
        executing = false;
        if (ended)
            Unwind();
    }

    void Stop() {
        ended = true;
        // A running frame must not be destroyed, so a routine that stops itself is only marked
        // here, and `Resume` unwinds it afterwards.
        if (!executing)
            Unwind();
    }

    bool IsDue() {
        if (wait.kind != Wait::Kind::EndOfFrame && !deadline.IsReached())
            return false;
        if (!wait.condition)
            return true;
        // Stays empty if the condition threw, which ends the routine.
        std::optional<bool> holds;
        Guarded(typeid(*owner), [&] { holds = wait.condition(); });
        if (!holds)
            Stop();
        return holds.value_or(false);
    }

    Component* owner = nullptr;
    std::string name;
    Wait wait;
    Deadline deadline;
    bool ended = false;

private:
    /// Returns whether the routine is now waiting.
    bool ResumeInnermost() {
        // A copy of the handle, because the routine may push an inner one and so move the stack's
        // storage.
        const auto frame = stack.back().frame;
        frame.resume();
        // If another frame is now on top, this one awaits an inner routine that has yet to start,
        // so nothing is waiting yet.
        if (!frame.done())
            return stack.back().frame == frame;

        // Copied out first, as popping destroys the promise. An error in an inner routine ends the
        // whole stack and is not thrown into the one awaiting it.
        const std::exception_ptr error = frame.promise().error;
        stack.pop_back();
        if (error)
            Guarded(typeid(*owner), [&] { std::rethrow_exception(error); });
        ended = ended || error || stack.empty();
        return false;
    }

    // Innermost first, since an inner routine may still refer to the locals of the one that awaits
    // it.
    void Unwind() {
        while (!stack.empty())
            stack.pop_back();
    }

    /// The routine that was started, then those that it awaits.
    std::vector<Routine> stack;
    bool executing = false;
};

Wait Seconds(float seconds) {
    return {.timeline = Timeline::Game, .seconds = seconds};
}

Wait RealSeconds(float seconds) {
    return {.seconds = seconds};
}

Wait NextFrame() {
    // Zero seconds of real time, so it also ends while the time scale is zero.
    return {};
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {.kind = Wait::Kind::PhysicsStep};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock())
        routine->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->deadline = Deadline(wait.seconds, wait.timeline);
    state->wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    state->Push(std::move(inner));
    return {};
}

RoutineHandle Routines::Start(Component& owner, std::string_view name, Routine routine) {
    // Copies the pointer, because the routine may start others during `Resume` and so move the
    // vector's storage. It runs to its first wait before this returns.
    const auto state = routines.emplace_back(std::make_shared<RoutineState>());
    state->owner = &owner;
    state->name = name;
    state->Push(std::move(routine));
    state->Resume();
    return RoutineHandle(state);
}

void Routines::Stop(const Component& owner, std::string_view name) {
    for (const auto& routine : routines)
        if (routine->owner == &owner && routine->name == name)
            routine->Stop();
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routines)
        if (routine->owner == &owner)
            routine->Stop();
}

void Routines::OnPhase(Phase phase) {
    switch (phase) {
        case Phase::PhysicsStep: ResumeDue(Wait::Kind::PhysicsStep); break;
        case Phase::Routines: ResumeDue(Wait::Kind::Time); break;
        case Phase::EndOfFrame: ResumeDue(Wait::Kind::EndOfFrame); break;
        case Phase::Layout: std::erase_if(routines, [](const auto& routine) { return routine->ended; }); break;
        default: break;
    }
}

void Routines::ResumeDue(Wait::Kind kind) {
    // Routines started during the sweep lie beyond `count` and are not resumed by it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.ended && routine.wait.kind == kind && routine.IsDue())
            routine.Resume();
    }
}

} // namespace engine
