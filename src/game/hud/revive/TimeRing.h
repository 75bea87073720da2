#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// A ring that empties over a few seconds, with the whole seconds left inside it.
struct TimeRing {
    void Bind(Binder& scene);
    void Restart();
    void Advance(float seconds);
    bool IsOver() const { return time >= reviveTime; }

    float reviveTime = 5;
    float time = 0;
    Ref<engine::ui::Image> reviveTimerProgress;
    Ref<engine::ui::Text> reviveTimerText;
};

/// A ring that ends the run when it is empty. The revive screen has its own, and must not carry this too.
class RadialProgress : public Component {
private:
    void Bind(Binder& scene) override { ring.Bind(scene); }
    void OnEnable() override { ring.Restart(); }
    void OnUpdate() override;

    TimeRing ring;
};

} // namespace game
