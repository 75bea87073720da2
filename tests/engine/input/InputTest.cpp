/*
 * Feeds two whole taps between steps and checks that they are played back one phase a step, so
 * that a game that looks once a step misses nothing.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using Touches = EngineTest;

TEST_F(Touches, QuickGesturesLoseNoPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::FeedTouch(0, TouchPhase::Began, {100, 100});
        Input::FeedTouch(0, TouchPhase::Moved, {101, 100});
        Input::FeedTouch(0, TouchPhase::Moved, {103, 100});
        Input::FeedTouch(0, TouchPhase::Ended, {103, 100});
    }
    // Six steps for eight events: the two moves of a tap are merged, and their deltas of 1 and 2
    // add up to 3.
    for (const int tapCount : {1, 2}) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            Step();
            ASSERT_EQ(Input::Touches().size(), 1u);
            EXPECT_EQ(Input::Touches()[0].phase, phase);
            EXPECT_EQ(Input::Touches()[0].tapCount, tapCount);
            EXPECT_EQ(Input::Touches()[0].deltaPosition.x, phase == TouchPhase::Moved ? 3 : 0);
        }
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
} // namespace test
