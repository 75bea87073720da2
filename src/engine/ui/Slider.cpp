/*
 * Keeps a number within a range and shows it as the image's fill and the knob's place; the
 * setters, SetRange and dragging all end in SetValueWithoutNotify.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Slider>("ui.Slider");

} // namespace

void Slider::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Value("min", min);
    scene.Value("max", max);
    scene.Value("value", value);
    scene.Value("wholeNumbers", wholeNumbers);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes before clamping: with whole numbers from 0 to 10, 3.6 becomes 4 and fills
    // 0.4, while 12 becomes 10.
    value = std::max(min, std::min(wholeNumbers ? std::round(newValue) : newValue, max));
    const float share = InverseLerp(min, max, value);
    GetImage()->SetFillAmount(share);
    if (const Ref<Object> knob = GetObject().Find("Knob"))
        knob->Get<Rect>()->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Both limits must be stored by now; cutting 0..10 to 0..5 at value 8 gives 5 and raises the
    // event.
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Box track = GetRect().ScreenBox();
    if (IsInteractable())
        SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

} // namespace engine::ui
