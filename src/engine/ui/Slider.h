/*
 * Holds a slider's range and value, brings its look in line on enabling without raising the event,
 * and treats a click as a drag to that spot.
 */
#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Slider : public Control, public DragHandler {
public:
    /// Raised on a change only, also one made from code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);

    bool wholeNumbers = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    // Takes drags that are at least as much sideways as upright: (3, -3) is accepted, (2, 5) is
    // refused.
    bool AcceptsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
    void OnDrag(const PointerEvent& event) override;

    float min = 0, max = 1, value = 0;
};

} // namespace engine::ui
