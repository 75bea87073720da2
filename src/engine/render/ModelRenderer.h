#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Extent.h"

#include <memory>
#include <string>

namespace engine {

class Model;
class ModelTexture;
class Pose;

/// "models/<name>.glb", read once per launch. Throws `AssetError`.
std::shared_ptr<const Model> LoadModel(std::string_view name);
/// Lets a component take a model's name as an attribute.
bool ParseValue(std::string_view text, std::shared_ptr<const Model>& model);

/// Moves the nodes of a model; it is asked only when the pose is needed.
class Poser : public Component {
public:
    virtual void ApplyTo(Pose& pose) const = 0;
};

/// Draws a whole model, with its nodes and its skin, at its object.
class ModelRenderer : public Drawable {
public:
    /// Multiplies the model's colours. An alpha below 1 makes it see-through.
    Color tint;
    Vec2 textureOffset{0};

    void SetAlpha(float alpha) { tint.a = alpha; }

    /// Playing clips carry on, by name.
    void SetModel(std::string_view name) { SetModel(LoadModel(name)); }
    void SetModel(std::shared_ptr<const Model> newModel);
    const std::shared_ptr<const Model>& GetModel() const { return model; }
    /// A picture of the assets, with its extension, in place of the model's own; empty to go back to that.
    void SetTexture(std::string_view name);
    /// Shows or hides the mesh of one node of the model.
    void SetNodeVisible(std::string_view node, bool visible);
    void SetPoser(Ref<Poser> newPoser) { poser = std::move(newPoser); }

    /// Whether it is running, and inside the main camera's frustum and culling mask. Needs no picture to be drawn.
    bool IsVisible() const;
    /// In the world, with room for its clips.
    const Extent& WorldExtent() const;

    // In the world, as posed now. These throw when the model has no such joint or node.
    Mat4 JointMatrix(std::string_view joint) const;
    Vec3 JointPosition(std::string_view joint) const { return JointMatrix(joint)[3]; }

    void Submit(DrawList& list) const override;

private:
    void Bind(Binder& scene) override;
    std::vector<Mat4> PosedNodes() const;

    std::shared_ptr<const Model> model;
    std::shared_ptr<const ModelTexture> texture;
    std::vector<std::string> hiddenNodes;
    Ref<Poser> poser;
    bool unlit = false;

    mutable Extent worldExtent;
    mutable std::uint32_t extentVersion = 0;
};

} // namespace engine
