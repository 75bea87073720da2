/*
 * Moves its object round the target on a level circle, by adding to an angle each frame and
 * placing the object anew from it.
 */
#include "engine/scene/Binder.h"
#include "game/Engine.h"

namespace game {

/// Circles its object around a target, looking at it.
class Camera_Orbit : public Component {
    void Bind(Binder& scene) override {
        scene.Field("target", target);
        scene.RequiredValue("orbitDistance", orbitDistance);
        scene.Value("orbitHeight", orbitHeight);
        scene.RequiredValue("orbitSpeed", orbitSpeed);
    }

    void OnUpdate() override {
        angle += glm::radians(orbitSpeed) * Time::Delta();
        const Vec3 centre = target->Position();
        // Worked out from the target's present position, so the circle travels with it. With a
        // distance of 4, a height of 2 and an angle of 0, the object stands at (4, 2, 0) from the
        // centre.
        GetObject().SetPosition(centre +
                                Vec3(orbitDistance * std::cos(angle), orbitHeight, orbitDistance * std::sin(angle)));
        GetObject().LookAt(centre);
    }

    Ref<Object> target;
    float orbitDistance = 0;
    float orbitHeight = 0;
    /// Degrees a second.
    float orbitSpeed = 0;
    /// In radians.
    float angle = 0;
};

REGISTER_COMPONENT(Camera_Orbit);

} // namespace game
