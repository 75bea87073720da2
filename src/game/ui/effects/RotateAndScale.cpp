/*
 * Reads tween entries from the scene and plays them all together, on enabling or on request. The
 * tweens it starts are kept in a list, so that disabling the component or playing again cancels
 * just those. The capture methods overwrite the stored entries, which the next play reads.
 */
#include "game/ui/effects/RotateAndScale.h"

#include "engine/ui/Widgets.h"
#include "game/ui/transitions/TweenBase.h"

namespace game {

namespace tween = engine::tween;

REGISTER_COMPONENT(RotateAndScale);

void RotateAndScale::Bind(Binder& scene) {
    scene.Value("playOnStart", playOnStart);
    scene.Records("tween", [this](Binder& record) { ReadEntry(record); });
}

void RotateAndScale::ReadEntry(Binder& record) {
    TweenData entry{GetComponent<engine::ui::Rect>()};
    BindIfGiven(record, "target", entry.target);
    record.Value("time", entry.time);
    record.Value("startDelay", entry.startDelay);
    record.Value("ltType", entry.ltType);
    record.Value("isLoop", entry.isLoop);
    record.Value("isPositon", entry.isPositon);
    record.Value("from", entry.from);
    record.Value("to", entry.to);
    record.Value("isScale", entry.isScale);
    record.Value("scaleFrom", entry.scaleFrom);
    record.Value("scaleTo", entry.scaleTo);
    record.Value("isRotate", entry.isRotate);
    record.Value("rotateFrom", entry.rotateFrom);
    record.Value("rotateTo", entry.rotateTo);
    // An entry without a target is left out, because the other methods use the target without a
    // check.
    if (entry.target)
        tweenList.push_back(entry);
}

void RotateAndScale::OnEnable() {
    if (playOnStart)
        PlayLoopAnimations();
}

void RotateAndScale::PlayLoopAnimations() {
    StopOwnTweens();
    for (const TweenData& entry : tweenList)
        Play(entry);
}

void RotateAndScale::Play(const TweenData& entry) {
    Object& object = entry.target->GetObject();
    // Tells the loop step below whether this entry has started anything. If all three kinds are
    // off, the last tween in the list belongs to an earlier entry, or there is none.
    const std::size_t startedBefore = playing.size();
    if (entry.isPositon) {
        // The start value is applied at once, so the widget already waits there during startDelay.
        // Scaling does the same, while turning hands its start to the tween as a function.
        entry.target->SetAnchoredPosition(entry.from);
        playing.emplace_back(tween::MoveAnchored(*entry.target, entry.to, entry.time).SetDelay(entry.startDelay));
    }
    if (entry.isScale) {
        object.SetLocalScale(entry.scaleFrom);
        playing.emplace_back(
            tween::Scale(object, entry.scaleTo, entry.time).SetDelay(entry.startDelay).SetEase(entry.ltType));
    }
    if (entry.isRotate) {
        // Copies the start into the lambda, which then does not depend on the entry.
        const auto start = [from = entry.rotateFrom] { return from; };
        const auto turn = [&object](const Vec3& angles) { object.SetLocalEulerAngles(angles); };
        playing.emplace_back(tween::Property(object, entry.rotateTo, entry.time, start, turn)
                                 .SetDelay(entry.startDelay)
                                 .SetEase(entry.ltType));
    }
    // An entry that both moves and scales has its move run once and its scaling go back and forth.
    // The ease is set here as well, since a move does not get it above.
    if (entry.isLoop && playing.size() > startedBefore)
        playing.back()->PingPong().SetEase(entry.ltType);
}

// Endless loops outlive deactivation, and would pile up with every opening of a screen.
void RotateAndScale::StopOwnTweens() {
    // The exchange leaves the list empty for the next play, while the old references live until
    // the loop ends. Some may be empty by then, hence the check.
    for (const Ref<engine::Tween>& started : std::exchange(playing, {}))
        if (started)
            started->Cancel();
}

// Puts back positions only: scale and rotation stay as they are, and running tweens are not
// cancelled.
void RotateAndScale::ResetAnimation() {
    for (const TweenData& entry : tweenList)
        entry.target->SetAnchoredPosition(entry.from);
}

// Cancels by target object and not by the kept references, unlike StopOwnTweens.
void RotateAndScale::DisableEverything() {
    for (const TweenData& entry : tweenList)
        tween::Cancel(entry.target->GetObject());
}

// The member pointer chooses the field to overwrite, so one loop serves both the start and the
// end.
void RotateAndScale::CapturePositions(Vec2 TweenData::*end) {
    for (TweenData& entry : tweenList)
        entry.*end = entry.target->AnchoredPosition();
}

void RotateAndScale::CaptureScales(Vec3 TweenData::*end) {
    for (TweenData& entry : tweenList)
        entry.*end = entry.target->GetObject().LocalScale();
}

} // namespace game
