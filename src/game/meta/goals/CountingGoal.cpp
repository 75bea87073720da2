/*
 * Changes a goal's count in its stored record and reports completion.
 */
#include "game/meta/goals/CountingGoal.h"

#include "game/core/flow/EventConstants.h"

namespace game {

void CountingGoal::SetCurrentCount(int newCount) {
    if (IsComplete())
        return;
    count = newCount;
    Validate();
}

void CountingGoal::MakeComplete() {
    SetCurrentCount(target);
}

void CountingGoal::StartListening() {
    if (IsActivated())
        return;
    listening.emplace();
    Listen();
    On(EventConstants::SorrikGameOver, [this] {
        OnRunEnded();
        Validate();
    });
}

void CountingGoal::Validate() {
    // The exchange marks the record complete and yields its old status, so a goal restored as
    // complete, or validated again at game over, does not call OnCompleted() twice.
    if (IsComplete() && std::exchange(status, STATUS_COMPLETE) != STATUS_COMPLETE)
        OnCompleted();
}

} // namespace game
