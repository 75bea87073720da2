/*
 * Checks routines, delayed calls and tweens against simulated time, in which 60 steps make a
 * second. Worker supplies coroutines that leave marks in `trace` or count in `ticks`, and Count
 * serves as the target of delayed calls and tween completions. Each test starts some of these on
 * one object, advances time with Step or Run and compares the marks. The tests also set apart what
 * ends with deactivation, which is routines, from what ends with the object's destruction, which
 * is calls and tweens.
 */
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

struct Worker : Component {
    Routine Tick(Wait wait) {
        // The count goes up after the wait, so it tells how many waits have ended, not how many
        // have begun.
        for (;; ++ticks)
            co_await wait;
    }
    Routine StartTickerThenStopSelf() {
        // A routine runs at once up to its first wait, so this one lets the StartRoutine call that
        // names it "outer" return before it stops itself by that name.
        co_await NextFrame();
        StartRoutine(Tick(NextFrame()));
        StopRoutine("outer");
        // Stopping itself does not cut a routine off in the middle: it runs on to its next wait
        // and is not resumed from there.
        trace += "ran on;";
        co_await NextFrame();
        trace += "resumed;";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("slip");
    }
    Routine Await(Routine inner) {
        trace += "before;";
        co_await std::move(inner);
        trace += "after;";
    }
    Routine Sleep(float seconds) { co_await Seconds(seconds); }
    void Count() { ++calls; }

    int ticks = 0, calls = 0;
    std::string trace;
};

class Timing : public EngineTest {
protected:
    Object& object = Object::Create("worker");
    Worker& worker = object.Add<Worker>();
};

TEST_F(Timing, ARoutineRunsAtOnceAndWaitsWholeSteps) {
    const RoutineHandle handle = worker.StartRoutine(worker.Await(worker.Sleep(1)));
    // One second is 60 steps, so after 59 the inner routine still sleeps and the next step ends
    // both it and the one awaiting it.
    Step(59);
    EXPECT_EQ(worker.trace, "before;");
    Step();
    EXPECT_EQ(worker.trace, "before;after;");
    EXPECT_FALSE(handle.IsRunning());
    // Stopping a routine that has already ended must do no harm.
    handle.Stop();
}

TEST_F(Timing, ARoutineThatStopsItselfSparesThoseItStarted) {
    worker.StartRoutine("outer", worker.StartTickerThenStopSelf());
    Step(4);
    EXPECT_EQ(worker.trace, "ran on;");
    // The first of the four steps starts the ticker, and the other three each end one of its
    // waits.
    EXPECT_EQ(worker.ticks, 3);
}

TEST_F(Timing, AnErrorEndsTheRoutineAndThoseAwaitingIt) {
    worker.StartRoutine(worker.Await(worker.Fail()));
    Step(3);
    EXPECT_EQ(worker.trace, "before;");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Worker: slip"));
}

TEST_F(Timing, AtTimeScaleZeroOnlyRealTimeGoesOn) {
    // The numbers are the waits that end within one real second. Even Seconds(0) ends none,
    // because game time stands still.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 60}, {RealSeconds(0.5f), 2}, {Seconds(0), 0}, {Seconds(0.5f), 0}, {NextPhysicsStep(), 0}};
    Time::SetScale(0);
    for (const auto& [wait, expected] : cases) {
        worker.ticks = 0;
        worker.StartRoutine(worker.Tick(wait));
        Run(1);
        EXPECT_EQ(worker.ticks, expected);
        // Without this the ticker would go on counting during the next case.
        worker.StopAllRoutines();
    }
}

TEST_F(Timing, DeactivationEndsRoutinesButNotCallsOrTweens) {
    worker.StartRoutine(worker.Tick(NextFrame()));
    CallAfter(0.5f, {&worker, &Worker::Count});
    tween::MoveLocal(object, tween::Axis::X, 4, 0.5f);
    object.SetActive(false);
    EXPECT_FALSE(worker.StartRoutine(worker.Tick(NextFrame())).IsRunning());
    // The object is switched on and off once more, so the call and the tween have to outlast two
    // deactivations and then run on an inactive object.
    object.SetActive(true);
    object.SetActive(false);
    Run(1);
    EXPECT_EQ(worker.ticks, 0);
    EXPECT_EQ(worker.calls, 1);
    EXPECT_EQ(object.LocalPosition().x, 4);
}

TEST_F(Timing, CallsEndWhenCancelledOrWithTheirOwner) {
    CallRepeating(0.1f, 0.2f, {&worker, &Worker::Count});
    Run(0.5f);
    CancelCall({&worker, &Worker::Count});
    Run(0.5f);
    // The calls came at 0.1, 0.3 and 0.5 seconds. The half second after the cancellation added
    // none.
    EXPECT_EQ(worker.calls, 3);

    CallAfter(0.1f, {&worker, [] { ADD_FAILURE(); }});
    tween::Timer(object, 0.1f).OnComplete([] { ADD_FAILURE(); });
    object.Destroy();
    Run(0.5f);
}

TEST_F(Timing, TweensShareAnObjectAndLandExactly) {
    // The duration is shorter than one step of 1/60 second, so the first step ends the tween. It
    // must land on exactly 0.3 although the elastic ease swings past its goal.
    tween::MoveLocal(object, tween::Axis::X, 0.3f, 0.005f)
        .SetEase(Ease::OutElastic)
        .OnComplete({&worker, &Worker::Count});
    tween::MoveLocal(object, tween::Axis::Y, 2, 1).SetDelay(0.5f).PingPong(1);
    Step();
    EXPECT_EQ(object.LocalPosition(), Vec3(0.3f, 0, 0));
    EXPECT_EQ(worker.calls, 1);
    // The delay of 0.5 and the way out of 1 second make 90 steps, of which one is already done.
    // The second after that brings y back to 0.
    Step(89);
    EXPECT_NEAR(object.LocalPosition().y, 2, 1e-3f);
    Run(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(0.3f, 0, 0));
    EXPECT_FALSE(tween::IsTweening(object));
}

} // namespace
} // namespace test
