#pragma once

#include "engine/events/Callback.h"
#include "engine/time/Time.h"

namespace engine {

// Delayed calls go on while their owner is inactive and end when it is destroyed. None runs in the step that made it.
void CallAfter(float seconds, Action action, Timeline timeline = Timeline::Game);
void CallRepeating(float firstAfter, float interval, Action action, Timeline timeline = Timeline::Game);
/// At the start of the next step, whatever the time scale: how outside services deliver their answers.
void CallNextStep(Action action);

/// Cancels every pending call equal to this one.
void CancelCall(const Action& action);
void CancelCallsOf(const Tracked& owner);
bool IsCallPending(const Action& action);

} // namespace engine
