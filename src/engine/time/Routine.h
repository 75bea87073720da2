#pragma once

#include "engine/time/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Time, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Time;
    Timeline timeline = Timeline::Real;
    float seconds = 0;
    std::function<bool()> condition;
};

// Every wait but `EndOfFrame` lasts at least until the next step.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Until(std::function<bool()> condition);

/// Names a started routine. Safe to keep, stop and await after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// A coroutine that `Component::StartRoutine` runs. It may await a `Wait`, a `RoutineHandle` (until that routine has
/// ended) or another `Routine`, which then runs as a piece of this one. Take parameters by value, and write routines
/// as member functions: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(RoutineHandle other);
        std::suspend_always await_transform(Routine inner);

        RoutineState* state = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

} // namespace engine
