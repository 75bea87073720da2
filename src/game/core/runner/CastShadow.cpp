#include "engine/physics/Queries.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "game/Engine.h"

namespace game {

/// Lies on whatever is under its parent and shrinks as the parent rises, which is what shows the height of a jump.
class CastShadow : public Component {
    /// The height at which nothing is left of it.
    static constexpr float REACH = 5;
    static constexpr float SMALLEST_SHARE = 0.3f;
    static constexpr float CLEARANCE = 0.03f;
    /// The ray starts above the parent, whose origin may be level with the ground.
    static constexpr float RAY_LIFT = 0.25f;

    void Bind(Binder& scene) override {
        scene.Sibling(renderer);
        scene.RequiredValue("ground", ground);
        scene.RequiredValue("streetHeight", streetHeight);
        scene.RequiredValue("size", size);
    }

    /// After the figures have taken their places.
    int UpdateOrder() const override { return 1; }

    void OnLateUpdate() override {
        Object& self = GetObject();
        const engine::RayHit hit = GroundUnder(self.Parent()->Position() + engine::UP * RAY_LIFT);
        const float nearness = engine::Clamp01(1 - hit.distance / REACH);
        renderer->SetAlpha(std::sqrt(nearness));
        self.SetPosition(hit.point + hit.normal * CLEARANCE);
        self.SetRotation(engine::LookRotation(glm::cross(engine::RIGHT, hit.normal)));
        self.SetLocalScale(Vec3(size * engine::Lerp(SMALLEST_SHARE, 1.0f, nearness)));
    }

    /// The side street has no collider, but is level with the road.
    engine::RayHit GroundUnder(const Vec3& origin) const {
        const engine::RayHit street{
            .point = {origin.x, streetHeight, origin.z}, .normal = engine::UP, .distance = origin.y - streetHeight};
        return engine::Raycast(origin, -engine::UP, REACH, ground).value_or(street);
    }

    Ref<engine::ModelRenderer> renderer;
    engine::LayerMask ground;
    float streetHeight = 0;
    float size = 1;
};

REGISTER_COMPONENT(CastShadow);

} // namespace game
