#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

class Painter;

/// A component on an object with a `Rect`.
class Widget : public Component {
public:
    Rect& GetRect() const;

private:
    mutable Ref<Rect> rect;
};

/// What a rectangle shows. Disabling it hides it alone; the children stay.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// A touch that it takes goes to the nearest control on or above it, and reaches nothing behind.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool takes) { takesTouches = takes; }

    float TouchMargin() const { return touchMargin; }

    virtual float NaturalWidth() { return 0; }
    virtual float NaturalHeight(float /*width*/) { return 0; }
    /// Whether its height is always the same share of its width.
    virtual bool KeepsShape() const { return false; }
    virtual void Paint(Painter& painter) = 0;

protected:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    Color color;
    bool takesTouches = false;
    float touchMargin = 0;
};

/// Fades, or switches off the touches of, everything in a rectangle. In markup: `alpha="1"` on any widget.
class Group : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

    /// When false, the controls inside still stop touches but ignore them.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksTouches = true;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    float alpha = 1;
};

} // namespace engine::ui
