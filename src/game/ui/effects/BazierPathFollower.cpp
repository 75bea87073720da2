/*
 * Flies an object along a cubic Bézier curve, in a routine that waits, moves it once a frame and
 * then hides it.
 */
#include "game/ui/effects/BazierPathFollower.h"

#include "engine/scene/Binder.h"

namespace game {
namespace {

Vec2 PointOnCurve(const std::array<Vec2, 4>& p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

} // namespace

REGISTER_COMPONENT(BazierPathFollower);

void BazierPathFollower::EnableObject() {
    // Without this, a call during a flight would leave two routines moving the same object.
    StopAllRoutines();
    GetObject().SetActive(true);
    GetObject().SetPosition({route.front(), 0});
    StartRoutine(Fly());
}

Routine BazierPathFollower::Fly() {
    co_await engine::RealSeconds(initialDelay);
    for (float tParam = 0; tParam < 1; co_await engine::NextFrame()) {
        // At a speed of 0.8 the flight takes 1 / 0.8 = 1.25 seconds.
        tParam += Time::Delta() * speedModifier;
        GetObject().SetPosition({PointOnCurve(route, tParam), 0});
    }
    GetObject().SetActive(false);
}

} // namespace game
