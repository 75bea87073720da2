#pragma once

#include "engine/base/Math.h"
#include "engine/events/Callback.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"

namespace engine {

class Object;

/// One running animation of a value. It belongs to an object, goes on while that is inactive, ends when it is
/// destroyed, and leaves the object's other tweens alone. Keep a `Ref<Tween>` to cancel it later.
class Tween : public Tracked {
public:
    static constexpr int FOREVER = -1;

    /// Called with the eased progress, which may overshoot 0..1.
    using Apply = std::function<void(float)>;

    /// `begin` runs when the delay is over, so that it can read the value to start from.
    Tween(Object& target, float duration, std::function<Apply()> begin);

    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetTimeline(Timeline timeline);
    Tween& InRealTime() { return SetTimeline(Timeline::Real); }
    Tween& Loop(int times = FOREVER);
    /// There and back counts as once.
    Tween& PingPong(int times = FOREVER);
    // A later callback replaces an earlier one.
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    /// Stops where it is, without completing.
    void Cancel() { EndLifetime(); }

private:
    friend class Tweens;
    void Advance();
    void Show(float progress);

    Ref<Object> target;
    std::function<Apply()> begin;
    Apply apply;
    Action onUpdate, onComplete;
    Curve curve;
    Ease ease = Ease::Linear;
    Timeline timeline = Timeline::Game;
    float duration;
    double elapsed = 0;
    int passes = 1;
    bool pingPong = false;
};

namespace tween {

enum class Axis { X, Y, Z };

Tween& Start(Object& target, float duration, std::function<Tween::Apply()> begin);

/// Takes what `get` returns at the start to `to`, through `set`.
template <class T, class Get, class Set>
Tween& Property(Object& target, T to, float duration, Get get, Set set) {
    return Start(target, duration, [=]() -> Tween::Apply {
        return [=, from = T(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

Tween& Value(Object& target, float from, float to, float duration, Callback<float> set);
Tween& Move(Object& target, Vec3 to, float duration);
Tween& Move(Object& target, Axis axis, float to, float duration);
Tween& MoveLocal(Object& target, Vec3 to, float duration);
Tween& MoveLocal(Object& target, Axis axis, float to, float duration);
Tween& Scale(Object& target, Vec3 to, float duration);
Tween& Scale(Object& target, Axis axis, float to, float duration);
// To these Euler angles, each by the shorter way round.
Tween& Rotate(Object& target, Vec3 to, float duration);
Tween& RotateLocal(Object& target, Vec3 to, float duration);
/// By this many degrees about one of the object's own axes.
Tween& Spin(Object& target, Vec3 axis, float degrees, float duration);
/// Changes nothing: a delayed call that `Cancel` reaches.
Tween& Timer(Object& target, float duration);

void Cancel(const Object& target);
bool IsTweening(const Object& target);

} // namespace tween

} // namespace engine
