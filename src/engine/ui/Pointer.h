#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// In pixels from the screen's lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For a component that reacts to touches on its object or below it. Only the nearest such object hears of a touch.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// In place of `OnPointerUp`, when the touch turns into a scroll or the system takes it away.
    virtual void OnPointerCancel() {}

protected:
    ~PointerHandler() = default;
};

/// For a component that follows a finger. A drag goes to the nearest object that accepts its first direction.
class DragHandler {
public:
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Reports touches on any widget, whether or not a button there is interactable. In markup: `onTap`, `onPress` or
/// `onRelease`.
class PointerTrigger : public Widget, public PointerHandler {
public:
    Event<> onTap, onPress, onRelease;

private:
    void Bind(Binder& scene) override;
    void OnPointerDown(const PointerEvent&) override { onPress.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onRelease.Raise(); }
    void OnPointerCancel() override { onRelease.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onTap.Raise(); }
};

/// The topmost widget that takes a touch at this point.
Ref<Object> HitTest(Vec2 point);
/// The control that was pressed last.
Ref<Object> SelectedObject();

} // namespace engine::ui
