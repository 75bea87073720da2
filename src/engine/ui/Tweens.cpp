/*
 * Builds tweens for the position, size, opacity, colour and fill of widgets. Most functions hand a
 * getter and a setter to Animate, which wraps them for Property; Tint goes to Start directly.
 */
#include "engine/ui/Tweens.h"

#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

template <class Widget, class T, class Get, class Set>
Tween& Animate(Widget& widget, T to, float duration, Get get, Set set) {
    // The closures hold this reference by value, as they outlive the call.
    const Ref<Widget> target(&widget);
    return Property(
        widget.GetObject(), to, duration, [=] { return std::invoke(get, *target); },
        [=](const T& value) { std::invoke(set, *target, value); });
}

} // namespace

Tween& MoveAnchored(ui::Rect& rect, Vec2 to, float duration) {
    return Animate(rect, to, duration, &ui::Rect::AnchoredPosition, &ui::Rect::SetAnchoredPosition);
}

Tween& MoveAnchored(ui::Rect& rect, Axis axis, float to, float duration) {
    // Gives 0 for X and 1 otherwise, the index into the vector.
    const int index = axis != Axis::X;
    return Animate(
        rect, to, duration, [index](const ui::Rect& moved) { return moved.AnchoredPosition()[index]; },
        [index](ui::Rect& moved, float value) {
            // The position is read afresh at each step, so a tween on the other axis can run
            // alongside without being overwritten.
            Vec2 position = moved.AnchoredPosition();
            position[index] = value;
            moved.SetAnchoredPosition(position);
        });
}

Tween& Resize(ui::Rect& rect, Vec2 to, float duration) {
    return Animate(rect, to, duration, &ui::Rect::Size, &ui::Rect::SetSize);
}

Tween& Resize(ui::Rect& rect, Axis axis, float to, float duration) {
    const int index = axis != Axis::X;
    return Animate(
        rect, to, duration, [index](const ui::Rect& resized) { return resized.Size()[index]; },
        index == 0 ? &ui::Rect::SetWidth : &ui::Rect::SetHeight);
}

Tween& Fade(ui::Group& group, float to, float duration) {
    return Animate(group, to, duration, &ui::Group::Alpha, &ui::Group::SetAlpha);
}

Tween& Fade(ui::Graphic& graphic, float to, float duration) {
    return Animate(
        graphic, to, duration, [](const ui::Graphic& faded) { return faded.GetColor().a; }, &ui::Graphic::SetAlpha);
}

// The starting colour is read when the outer function runs, not when Tint is called. Each step
// writes the whole colour, alpha included, so it competes with a Fade on the same graphic.
Tween& Tint(ui::Graphic& graphic, Color to, float duration) {
    return Start(graphic.GetObject(), duration, [target = Ref(&graphic), to]() -> Tween::Apply {
        return [=, from = target->GetColor()](float t) { target->SetColor(Lerp(from, to, t)); };
    });
}

Tween& Fill(ui::Image& image, float to, float duration) {
    return Animate(image, to, duration, &ui::Image::FillAmount, &ui::Image::SetFillAmount);
}

} // namespace engine::tween
