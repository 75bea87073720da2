/*
 * Swings two wing objects back and forth, in opposite directions so that they mirror each other.
 */
#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"
#include "game/Engine.h"

namespace game {

/// Flaps the wings of the home screen's feed button.
class SorrikFeedMainMenuCtaAnim : public Component {
    static constexpr float FLAP_DEGREES = 8;

    void Bind(Binder& scene) override {
        scene.Field("leftWing", leftWing);
        scene.Field("rightWing", rightWing);
        // Required, because the default of 0 is no usable length for a stroke.
        scene.RequiredValue("flyTime", flyTime);
    }

    void OnCreate() override {
        // Started once on creation; PingPong keeps the wings going without any update code.
        engine::tween::RotateLocal(*leftWing, {0, 0, -FLAP_DEGREES}, flyTime).PingPong();
        engine::tween::RotateLocal(*rightWing, {0, 0, FLAP_DEGREES}, flyTime).PingPong();
    }

    Ref<Object> leftWing, rightWing;
    float flyTime = 0;
};

REGISTER_COMPONENT(SorrikFeedMainMenuCtaAnim);

} // namespace game
