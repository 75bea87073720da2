/*
 * Keeps delayed, repeating and next-step calls in one list and runs those that are due, in the
 * phase each was made for. The free functions add entries or blank their actions. Blanked and
 * finished entries leave the list only at the end of a sweep, so an action may cancel calls while
 * the list is being walked.
 */
#include "engine/time/Delay.h"

#include "engine/scene/World.h"
#include "engine/time/Deadline.h"

namespace engine {

namespace {

struct PendingCall {
    Action action;
    Phase phase;
    Deadline deadline;
    std::optional<float> interval;
};

class DelayedCalls : public System {
public:
    std::vector<PendingCall> calls;

private:
    void OnPhase(Phase phase) override {
        if (phase != Phase::Input && phase != Phase::Calls)
            return;
        // Goes by index up to a count taken beforehand, because an action may add calls and so
        // move the vector's storage.
        for (std::size_t i = 0, count = calls.size(); i < count; ++i)
            if (calls[i].phase == phase && calls[i].deadline.IsReached())
                TakeAction(calls[i])();
        std::erase_if(calls, [](const PendingCall& call) { return !call.action; });
    }

    static Action TakeAction(PendingCall& call) {
        if (!call.interval)
            return std::exchange(call.action, {});
        // Counts from the due time and not from now, so lateness does not add up: due at 1.0 with
        // interval 0.5 gives 1.5, even if run at 1.01.
        call.deadline.Postpone(*call.interval);
        return call.action;
    }
};

std::vector<PendingCall>& Pending() {
    return World::Use<DelayedCalls>().calls;
}

} // namespace

void CallAfter(float seconds, Action action, Timeline timeline) {
    Pending().push_back({std::move(action), Phase::Calls, Deadline(seconds, timeline)});
}

void CallRepeating(float firstAfter, float interval, Action action, Timeline timeline) {
    Pending().push_back({std::move(action), Phase::Calls, Deadline(firstAfter, timeline), interval});
}

void CallNextStep(Action action) {
    Pending().push_back({std::move(action), Phase::Input, Deadline(0, Timeline::Real)});
}

void CancelCall(const Action& action) {
    for (PendingCall& call : Pending())
        if (call.action == action)
            call.action = {};
}

void CancelCallsOf(const Tracked& owner) {
    // Calls made by `CallNextStep` are in the input phase and stay.
    for (PendingCall& call : Pending())
        if (call.phase == Phase::Calls && call.action.BelongsTo(owner))
            call.action = {};
}

bool IsCallPending(const Action& action) {
    return action && std::ranges::any_of(Pending(), [&](const PendingCall& call) { return call.action == action; });
}

} // namespace engine
