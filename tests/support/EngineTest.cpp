/*
 * Drives the fixture's world in whole fixed steps, turning seconds into steps by rounding.
 */
#include "support/EngineTest.h"

namespace test {

EngineTest::EngineTest() : world(std::in_place) {}

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i)
        world->Step();
}

void EngineTest::Run(float seconds) {
    Step(engine::RoundToInt(seconds / engine::Time::STEP));
}

} // namespace test
