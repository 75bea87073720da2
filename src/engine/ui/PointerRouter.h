#pragma once

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// Hands each touch to the widget that it began on. One finger at a time works the widgets, so that two buttons
/// can never fire together.
class PointerRouter : public System {
public:
    PointerRouter();

    Ref<Object> Selected() const { return selected; }
    /// The nearest object on or above this one that handles presses.
    static Ref<Object> PressTarget(Ref<Object> hit);

private:
    struct Gesture {
        int fingerId = 0;
        Vec2 start{0}, last{0};
        Ref<Object> hit, pressed, dragged;
    };

    void OnPhase(Phase phase) override;
    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(const Touch& touch);
    void TurnWheel();
    PointerEvent EventAt(Vec2 position) const { return {position, position - gesture->last, gesture->start}; }

    std::optional<Gesture> gesture;
    Ref<Object> selected;
};

} // namespace engine::ui
