/*
 * Small interfaces for reading input, with wrappers that turn one kind into another. The wrappers
 * keep no input state: each call asks the wrapped control again, so an answer is as fresh as its
 * source. They can be chained, for instance from four buttons through DigitalToDirectionAdapter
 * and DigitalDirectionControl to anything that takes an IDirectionControl. Only
 * DigitalOneShotControl reads the engine's input itself.
 */
#pragma once

#include "engine/input/Input.h"

// Ways to read a button, an axis or a direction, and adapters between them. An adapter must not outlive what it reads.

namespace game {

// What true means depends on the implementer: DigitalOneShotControl gives it for a single frame,
// while AnalogToDigitalAdapter gives it for as long as its value stays high enough.
struct IDigitalControl {
    virtual ~IDigitalControl() = default;
    virtual bool Pressed() const = 0;
};

struct IAnalogControl {
    virtual ~IAnalogControl() = default;
    virtual float Value() const = 0;
};

struct IAnalogDirectionControl {
    virtual ~IAnalogDirectionControl() = default;
    virtual engine::Vec2 Value() const = 0;
};

struct IDigitalDirectionControl {
    virtual ~IDigitalDirectionControl() = default;
    virtual bool Up() const = 0;
    virtual bool Down() const = 0;
    virtual bool Left() const = 0;
    virtual bool Right() const = 0;
};

// Joins both views of a direction, so an implementer has to supply the four flags as well as
// Value.
struct IDirectionControl : IDigitalDirectionControl, IAnalogDirectionControl {};

/// Pressed only in the frame in which its key goes down.
struct DigitalOneShotControl : IDigitalControl {
    bool Pressed() const override { return engine::Input::WasKeyPressed(keyCode); }

    // Set from outside; InputManager fills it from the scene's keyCode.
    engine::Key keyCode = engine::Key::None;
};

/// A negative y is up.
class AnalogDirectionControl : public IDirectionControl {
public:
    explicit AnalogDirectionControl(const IAnalogDirectionControl& control) : control(control) {}

    engine::Vec2 Value() const override { return control.Value(); }
    // The four tests have no dead zone, and zero counts as neither side. A value of (0.3, -0.8) is
    // both Right and Up, while (0, 0) is no direction at all.
    bool Up() const override { return Value().y < 0; }
    bool Down() const override { return Value().y > 0; }
    bool Left() const override { return Value().x < 0; }
    bool Right() const override { return Value().x > 0; }

private:
    const IAnalogDirectionControl& control;
};

class DigitalDirectionControl : public IDirectionControl {
public:
    explicit DigitalDirectionControl(const IDigitalDirectionControl& control) : control(control) {}

    engine::Vec2 Value() const override { return {Right() ? 1 : 0, Down() ? 1 : 0}; }
    bool Up() const override { return control.Up(); }
    bool Down() const override { return control.Down(); }
    bool Left() const override { return control.Left(); }
    bool Right() const override { return control.Right(); }

private:
    const IDigitalDirectionControl& control;
};

class InvertableDirectionControl : public IDirectionControl {
public:
    InvertableDirectionControl(const IDirectionControl& control, bool invertX, bool invertY)
        : control(control), invertX(invertX), invertY(invertY) {}

    engine::Vec2 Value() const override {
        const engine::Vec2 value = control.Value();
        return {invertX ? 1 - value.x : value.x, invertY ? 1 - value.y : value.y};
    }
    bool Up() const override { return control.Up() != invertY; }
    bool Down() const override { return control.Down() != invertY; }
    bool Left() const override { return control.Left() != invertX; }
    bool Right() const override { return control.Right() != invertX; }

private:
    const IDirectionControl& control;
    bool invertX, invertY;
};

class AnalogToDigitalAdapter : public IDigitalControl {
public:
    explicit AnalogToDigitalAdapter(const IAnalogControl& control) : control(control) {}

    // Only a value that rounds to exactly 1 counts: 0.7 is pressed, 0.2 is not, and neither is -1.
    bool Pressed() const override { return engine::RoundToInt(control.Value()) == 1; }

private:
    const IAnalogControl& control;
};

class DigitalToAnalogAdapter : public IAnalogControl {
public:
    explicit DigitalToAnalogAdapter(const IDigitalControl& control) : control(control) {}

    // Gives exactly 0 or 1, so an AnalogToDigitalAdapter placed behind it returns the button's own
    // state.
    float Value() const override { return control.Pressed() ? 1 : 0; }

private:
    const IDigitalControl& control;
};

class DigitalToDirectionAdapter : public IDigitalDirectionControl {
public:
    // All four parameters have the same type, so swapped arguments still compile. Keep the order
    // up, down, left, right.
    DigitalToDirectionAdapter(const IDigitalControl& up, const IDigitalControl& down, const IDigitalControl& left,
                              const IDigitalControl& right)
        : upControl(up), downControl(down), leftControl(left), rightControl(right) {}

    // Each direction is its button and nothing more: opposite ones can be true together, and over
    // a DigitalOneShotControl a direction holds for one frame only.
    bool Up() const override { return upControl.Pressed(); }
    bool Down() const override { return downControl.Pressed(); }
    bool Left() const override { return leftControl.Pressed(); }
    bool Right() const override { return rightControl.Pressed(); }

private:
    // References, so the four buttons need to be objects that live on; a temporary passed to the
    // constructor would be gone right after it.
    const IDigitalControl &upControl, &downControl, &leftControl, &rightControl;
};

} // namespace game
