#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Spins and pulses an image, by default its own. It counts frames, so it goes on while the game is paused.
class RotateAndGlowEffect : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate();
    void Pulse();

    Ref<Object> glowTransform;
    Ref<engine::ui::Image> imageComp;
    float rotationAngle = 0.3f;
    float leastAlpha = 0.5f, highestAlpha = 1, glowSpeed = 0.01f;
    bool isGlow = false, isRotate = false;
    bool touchedLeastAlpha = false;
};

} // namespace game
