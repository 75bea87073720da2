#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

class Text;

/// What buttons, toggles, sliders and fields share. One that is not interactable looks grey and swallows its
/// touches; one that is disabled looks as usual and does not react.
class Control : public Widget, public PointerHandler {
public:
    /// Also false inside a `Group` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    Ref<Image> GetImage() const { return GetComponent<Image>(); }
    /// What the `key` or `text` attribute made, or else the first label inside.
    Ref<Text> Label() const;
    /// What the `icon` attribute made.
    Ref<Image> Icon() const;

protected:
    void Bind(Binder& scene) override;
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerCancel() override { SetPressed(false); }

private:
    void SetPressed(bool value);
    void ShowState();

    Sprite disabledSprite;
    /// How far the content sinks with the pressed sprite.
    float pressDepth = 0;
    bool interactable = true;
    bool pressed = false;
};

} // namespace engine::ui
