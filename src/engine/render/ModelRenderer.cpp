/*
 * Turns a model placed in the scene into draw items. `Bind` reads its settings; `Submit` skips it
 * when it has no model, is fully transparent or is out of view, and otherwise poses the nodes and
 * adds an item per primitive of each node shown. The items hold plain pointers to primitives and
 * textures, so those must outlive the drawing.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pose.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// Each matrix takes a vertex from the bind pose to the joint's posed place. Joint 5 fills rows 15
// to 17, matching the shader's `joints * 3`.
std::vector<Vec4> JointRows(const std::vector<Model::Joint>& joints, const std::vector<Mat4>& nodes) {
    std::vector<Vec4> rows;
    rows.reserve(joints.size() * 3);
    for (const Model::Joint& joint : joints) {
        const Mat4 transposed = glm::transpose(nodes[joint.node] * joint.inverseBind);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    return rows;
}

} // namespace

REGISTER_COMPONENT(ModelRenderer);

std::shared_ptr<const Model> LoadModel(std::string_view name) {
    return Assets::Cached<const Model>(name, [&] {
        const std::string file = fmt::format("models/{}.glb", name);
        return std::make_shared<const Model>(Model::Parse(Assets::Read(file), file));
    });
}

// Empty text clears the model. A name that fails to load throws instead of returning false.
bool ParseValue(std::string_view text, std::shared_ptr<const Model>& model) {
    model = text.empty() ? nullptr : LoadModel(text);
    return true;
}

void ModelRenderer::Bind(Binder& scene) {
    scene.Value("model", model);
    scene.Value("tint", tint);
    scene.Value("unlit", unlit);
    scene.Value("textureOffset", textureOffset);
    if (std::string name; scene.Value("texture", name))
        SetTexture(name);
    scene.Value("hide", hiddenNodes);
    // Has to follow the reading of `model`, which the names are checked against. Without a model,
    // none are checked.
    for (const std::string& node : hiddenNodes)
        if (model && std::ranges::count(model->nodes, node, &Model::Node::name) == 0)
            scene.Fail(fmt::format("the model has no node \"{}\"", node));
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> newModel) {
    model = std::move(newModel);
    // A new model does not change the transform version, so the old bounds would otherwise stay in
    // use.
    worldExtent = {};
}

void ModelRenderer::SetTexture(std::string_view name) {
    const auto load = [&] { return std::make_shared<const ModelTexture>(Bitmap::Load(name)); };
    texture = name.empty() ? nullptr : Assets::Cached<const ModelTexture>(name, load);
}

void ModelRenderer::SetNodeVisible(std::string_view node, bool visible) {
    // Erasing first keeps a name from piling up when it is hidden twice.
    std::erase(hiddenNodes, node);
    if (!visible)
        hiddenNodes.emplace_back(node);
}

const Extent& ModelRenderer::WorldExtent() const {
    const Mat4& toWorld = GetObject().WorldMatrix();
    const std::uint32_t version = GetObject().TransformVersion();
    if (model && (worldExtent.IsEmpty() || version != extentVersion)) {
        worldExtent = model->extent.Transformed(toWorld);
        extentVersion = version;
    }
    return worldExtent;
}

bool ModelRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return model && IsRunning() && camera && camera->cullingMask.Has(GetObject().GetLayer()) &&
           camera->GetView().Sees(WorldExtent());
}

// One matrix per node, relative to the model and in the order of `model->nodes`.
std::vector<Mat4> ModelRenderer::PosedNodes() const {
    if (!poser)
        return model->restMatrices;
    Pose pose(*model);
    poser->ApplyTo(pose);
    return pose.Matrices();
}

// Works out the whole pose on each call, even for a single joint.
Mat4 ModelRenderer::JointMatrix(std::string_view joint) const {
    if (!model)
        throw std::logic_error(fmt::format("\"{}\" has no model", GetObject().Name()));
    return GetObject().WorldMatrix() * PosedNodes()[model->NodeIndex(joint)];
}

void ModelRenderer::Submit(DrawList& list) const {
    if (!model || tint.a <= 0 || !list.view.Sees(WorldExtent()))
        return;
    const std::vector<Mat4> nodes = PosedNodes();
    // `worldExtent` is fresh here because the visibility test above went through `WorldExtent()`.
    // All primitives of the model share this one distance.
    DrawItem item{
        .tint = tint, .textureOffset = textureOffset, .distance = glm::distance(worldExtent.Center(), list.view.eye)};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Model::Node& node = model->nodes[i];
        if (node.mesh == Model::NONE || std::ranges::count(hiddenNodes, node.name) > 0)
            continue;
        const bool skinned = node.skin != Model::NONE;
        // Joint matrices already carry the posed nodes, so a skinned mesh takes the object's
        // matrix alone.
        item.toWorld = skinned ? GetObject().WorldMatrix() : GetObject().WorldMatrix() * nodes[i];
        item.jointRows = skinned ? JointRows(model->skins[node.skin], nodes) : std::vector<Vec4>();
        for (const Primitive& primitive : model->meshes[node.mesh]) {
            item.primitive = &primitive;
            item.texture = texture ? texture.get() : primitive.material.texture.get();
            item.unlit = unlit || primitive.material.unlit;
            (primitive.material.blended || tint.a < 1 ? list.seeThrough : list.opaque).push_back(item);
        }
    }
}

} // namespace engine
