/*
 * Animates values of objects over time. The factory functions hand `Tweens` a tween with a `begin`
 * function, which makes the setter once the delay is over. `Tweens` owns the tweens and advances
 * them in its phase until they complete, are cancelled or lose their target. `Tween::Advance`
 * turns elapsed time into progress, and `Show` eases and applies it.
 */
#include "engine/time/Tween.h"

#include "engine/scene/World.h"
#include "engine/time/Deadline.h"

namespace engine {

class Tweens : public System {
public:
    // The tween is held by pointer, so the returned reference survives growth of the vector, until
    // the tween is swept out after its end.
    Tween& Add(std::unique_ptr<Tween> tween) { return *tweens.emplace_back(std::move(tween)); }

    // Only ends lifetimes and leaves removal to the sweep in `OnPhase`, so a tween's callback may
    // call it.
    void Cancel(const Object& target) {
        for (const auto& tween : tweens)
            if (tween->target.Get() == &target)
                tween->Cancel();
    }

    bool IsTweening(const Object& target) const {
        return std::ranges::any_of(tweens,
                                   [&](const auto& tween) { return IsLive(*tween) && tween->target.Get() == &target; });
    }

private:
    static bool IsLive(const Tween& tween) { return tween.GetLifetime().IsAlive() && tween.target; }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Tweens)
            return;
        // Tweens added by callbacks lie beyond `count` and first advance in a later sweep.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
            if (IsLive(*tweens[i]))
                Advance(*tweens[i]);
        std::erase_if(tweens, [](const auto& tween) { return !IsLive(*tween); });
    }

    static void Advance(Tween& tween) {
        // A tween that throws is reported and cancelled, so that it neither stops the others nor
        // throws again in every step.
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            ReportError("Tween of " + tween.target->Name(), error.what());
            tween.Cancel();
        }
    }

    std::vector<std::unique_ptr<Tween>> tweens;
};

Tween::Tween(Object& target, float duration, std::function<Apply()> begin)
    : target(target), begin(std::move(begin)), duration(duration) {}

Tween& Tween::SetEase(Ease newEase) {
    ease = newEase;
    // A curve with keys takes precedence over the ease, so an old one has to go.
    curve = {};
    return *this;
}

Tween& Tween::SetEase(Curve newCurve) {
    curve = std::move(newCurve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay is negative elapsed time: after `SetDelay(0.5f)` the tween starts once `elapsed`
    // has climbed from -0.5 to 0.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::SetTimeline(Timeline newTimeline) {
    timeline = newTimeline;
    return *this;
}

Tween& Tween::Loop(int times) {
    passes = times;
    pingPong = false;
    return *this;
}

Tween& Tween::PingPong(int times) {
    // One pass goes one way, so `PingPong(3)` makes 6. A negative count runs forever.
    passes = times < 0 ? FOREVER : 2 * times;
    pingPong = true;
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

void Tween::Advance() {
    const float delta = Time::Delta(timeline);
    elapsed += delta;
    // While its timeline stands still, a tween neither sets its value nor calls `onUpdate`.
    if (delta == 0 || elapsed < 0)
        return;
    if (!apply)
        apply = begin();

    // The lower bound avoids division by zero. A single pass of zero duration completes in the
    // first step after its delay.
    const double length = std::max<double>(duration, TIME_SLACK);
    if (passes < 0 || elapsed < length * passes - TIME_SLACK) {
        // With a length of 1 and `elapsed` at 1.25, a loop shows 0.25, while a ping-pong is on its
        // way back and shows 2 - 1.25 = 0.75.
        const double phase = std::fmod(elapsed / length, pingPong ? 2 : 1);
        Show(static_cast<float>(phase <= 1 ? phase : 2 - phase));
        return;
    }
    // Shows the exact end, whatever the last step overshot by.
    Show(pingPong ? 0 : 1);
    // The setter or `onUpdate` may have cancelled the tween, which must then not complete. The
    // lifetime ends before `onComplete`, so that `IsTweening` no longer counts this tween there.
    if (GetLifetime().IsAlive()) {
        EndLifetime();
        onComplete();
    }
}

void Tween::Show(float progress) {
    apply(curve.keys.empty() ? Evaluate(ease, progress) : curve.Evaluate(progress));
    onUpdate();
}

namespace tween {

namespace {

template <auto GET, auto SET>
Tween& Whole(Object& target, Vec3 to, float duration) {
    return Property(
        target, to, duration, [&target] { return (target.*GET)(); }, [&target](Vec3 value) { (target.*SET)(value); });
}

template <auto GET, auto SET>
Tween& OneAxis(Object& target, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    return Property(
        target, to, duration, [&target, index] { return (target.*GET)()[index]; },
        [&target, index](float value) {
            // Reads the whole vector afresh each time, so that tweens on the other axes can run
            // alongside.
            Vec3 all = (target.*GET)();
            all[index] = value;
            (target.*SET)(all);
        });
}

template <auto GET, auto SET>
Tween& Turn(Object& target, Vec3 to, float duration) {
    return Start(target, duration, [&target, to]() -> Tween::Apply {
        const Vec3 from = (target.*GET)();
        // Takes off the nearest number of full turns. From 350 to 10 the difference is -340, which
        // rounds to -1 turn and leaves +20, so the angle ends at 370, the same direction as 10.
        const Vec3 turn = to - from - 360.0f * glm::roundEven((to - from) / 360.0f);
        return [&target, from, turn](float t) { (target.*SET)(from + turn * t); };
    });
}

} // namespace

Tween& Start(Object& target, float duration, std::function<Tween::Apply()> begin) {
    return World::Use<Tweens>().Add(std::make_unique<Tween>(target, duration, std::move(begin)));
}

Tween& Value(Object& target, float from, float to, float duration, Callback<float> set) {
    return Property(
        target, to, duration, [from] { return from; }, std::move(set));
}

Tween& Move(Object& target, Vec3 to, float duration) {
    return Whole<&Object::Position, &Object::SetPosition>(target, to, duration);
}

Tween& Move(Object& target, Axis axis, float to, float duration) {
    return OneAxis<&Object::Position, &Object::SetPosition>(target, axis, to, duration);
}

Tween& MoveLocal(Object& target, Vec3 to, float duration) {
    return Whole<&Object::LocalPosition, &Object::SetLocalPosition>(target, to, duration);
}

Tween& MoveLocal(Object& target, Axis axis, float to, float duration) {
    return OneAxis<&Object::LocalPosition, &Object::SetLocalPosition>(target, axis, to, duration);
}

Tween& Scale(Object& target, Vec3 to, float duration) {
    return Whole<&Object::LocalScale, &Object::SetLocalScale>(target, to, duration);
}

Tween& Scale(Object& target, Axis axis, float to, float duration) {
    return OneAxis<&Object::LocalScale, &Object::SetLocalScale>(target, axis, to, duration);
}

Tween& Rotate(Object& target, Vec3 to, float duration) {
    return Turn<&Object::EulerAngles, &Object::SetEulerAngles>(target, to, duration);
}

Tween& RotateLocal(Object& target, Vec3 to, float duration) {
    return Turn<&Object::LocalEulerAngles, &Object::SetLocalEulerAngles>(target, to, duration);
}

Tween& Spin(Object& target, Vec3 axis, float degrees, float duration) {
    return Start(target, duration, [=, &target]() -> Tween::Apply {
        // Each call starts from the rotation captured at the beginning, so errors do not build up.
        // Multiplying on the right turns about the object's own axis, and scaling the angle first
        // lets 720 degrees make two full turns.
        return [=, &target, from = target.LocalRotation()](float t) {
            target.SetLocalRotation(from * glm::angleAxis(glm::radians(degrees * t), Normalized(axis)));
        };
    });
}

Tween& Timer(Object& target, float duration) {
    // An ordinary tween with an empty setter, so delay, loops and `OnComplete` work as for the
    // others.
    return Value(target, 0, 1, duration, {});
}

void Cancel(const Object& target) {
    World::Use<Tweens>().Cancel(target);
}

bool IsTweening(const Object& target) {
    return World::Use<Tweens>().IsTweening(target);
}

} // namespace tween

} // namespace engine
