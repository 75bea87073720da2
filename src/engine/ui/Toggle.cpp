/*
 * Switches between two states on a click or from code, and turns off the other toggles of its
 * group when it goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Toggle>("ui.Toggle") && RegisterComponent<ToggleGroup>("ui.ToggleGroup");

} // namespace

void Toggle::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Value("on", on);
    scene.Value("onSprite", onSprite);
    scene.Value("offSprite", offSprite);
    scene.Handlers("onChange", onChange);
    for (const Object* child : GetObject().Children())
        if (child->Name() == "Knob")
            knob = child->Get<Rect>();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // A click can't switch off a group's lit toggle, though SetOn(false) can.
    const bool mustStayOn = on && GetObject().GetInParents<ToggleGroup>();
    if (IsInteractable() && !mustStayOn)
        SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    // The state is stored before the others are told, and they get false, so the calls don't run
    // on in circles.
    if (std::exchange(on, value) == value)
        return;
    if (const Ref<ToggleGroup> group = GetObject().GetInParents<ToggleGroup>(); group && on)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && other.Get() != this && other->GetObject().GetInParents<ToggleGroup>() == group)
                other->Set(false, notify);
    ShowValue();
    if (notify) {
        onValueChanged.Raise(value);
        onChange.Raise();
    }
}

void Toggle::ShowValue() {
    if (onSprite || offSprite)
        GetImage()->SetSprite(on ? onSprite : offSprite);
    if (knob) {
        const Box track = GetRect().LocalBox();
        // A track of 100 by 40 moves the knob 30 to either side of the centre.
        const float travel = (track.Size().x - track.Size().y) / 2;
        knob->SetAnchoredPosition({on ? travel : -travel, 0});
    }
}

} // namespace engine::ui
