#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// The top of a tree of widgets: the whole screen, or a sign in the 3D world. Disabling a canvas, also one inside
/// another, hides all that is on it while the objects stay active.
class Canvas : public Widget {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    /// Scales with the screen's width (0), its height (1) or a blend. Until this is set the canvas is never smaller
    /// than the reference either way.
    void SetMatch(float widthOrHeight);
    std::optional<float> Match() const { return match; }
    /// Pixels per canvas unit.
    float Scale() const;

    bool IsInWorld() const { return inWorld; }
    int Order() const { return order; }

    bool takesTouches = true;

private:
    friend class Stage;

    void Bind(Binder& scene) override;
    void OnCreate() override;
    bool IsOverlay() const;
    void FitScreen();

    std::optional<float> match;
    int order = 0;
    bool inWorld = false;
};

} // namespace engine::ui
