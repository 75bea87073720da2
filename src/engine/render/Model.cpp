/*
 * Looks up a model's parts by name, builds node matrices and uploads textures on demand.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace engine {

void ModelTexture::Bind() const {
    // GL objects can be made only while drawing, so the upload waits until the first bind; later
    // binds reuse it.
    if (!uploaded)
        uploaded.emplace(bitmap, gl::Sampling::RepeatingMipmaps);
    uploaded->Bind();
}

Mat4 NodeTransform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Equals translation * rotation * scale: each axis is stretched before it is placed.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

int Model::NodeIndex(std::string_view node) const {
    // The first node of that name wins, and its position in the list is the index.
    const auto found = std::ranges::find(nodes, node, &Node::name);
    if (found == nodes.end())
        throw AssetError(origin, fmt::format("there is no node or joint \"{}\"", node));
    return static_cast<int>(found - nodes.begin());
}

const ModelClip* Model::FindClip(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

const ModelClip& Model::Clip(std::string_view clip) const {
    if (const ModelClip* found = FindClip(clip))
        return *found;
    throw AssetError(origin, fmt::format("there is no clip \"{}\"", clip));
}

} // namespace engine
