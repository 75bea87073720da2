#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// Keeps its object on a joint of the nearest model above it, such as a hand that holds a prop.
class JointFollower : public Component {
    void Bind(Binder& scene) override {
        scene.RequiredValue("joint", joint);
        if (const Ref<Object> parent = GetObject().Parent())
            renderer = parent->GetInParents<ModelRenderer>();
        if (!renderer)
            scene.Fail("there is no ModelRenderer above it");
    }

    void OnLateUpdate() override {
        const Mat4 matrix = renderer->JointMatrix(joint);
        GetObject().SetPosition(matrix[3]);
        GetObject().SetRotation(LookRotation(matrix[2], matrix[1]));
    }

    std::string joint;
    Ref<ModelRenderer> renderer;
};

REGISTER_COMPONENT(JointFollower);

} // namespace
} // namespace engine
