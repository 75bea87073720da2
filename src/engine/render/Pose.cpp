/*
 * Mixes animation clips into one transform per node, then chains these into matrices. Each Add
 * samples a whole clip over the rest pose and folds it into a running weighted mean, so no list of
 * clips is kept.
 */
#include "engine/render/Pose.h"

namespace engine {
namespace {

// q and -q are the same rotation, so a negative dot product flips one to turn the short way.
// Mixing shortens the quaternion, hence the normalizing.
Quat Blend(const Quat& from, const Quat& to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// The channel stores w last, while the constructor takes it first.
Quat ToRotation(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

void Sample(const ModelClip::Channel& channel, float time, NodeTransform& node) {
    // Needs at least one key. With keys at 0, 1 and 2, time 1.25 has passed two, so it blends keys
    // 1 and 2 at 0.25. Before the first key or after the last, both indices meet, the span is 0
    // and that key holds.
    const std::size_t keysPassed = std::ranges::upper_bound(channel.times, time) - channel.times.begin();
    const std::size_t before = std::max<std::size_t>(keysPassed, 1) - 1;
    const std::size_t after = std::min(keysPassed, channel.times.size() - 1);
    const float span = channel.times[after] - channel.times[before];
    const float t = span > 0 && !channel.stepped ? (time - channel.times[before]) / span : 0;
    const Vec4 &from = channel.values[before], &to = channel.values[after];

    using enum ModelClip::Channel::Property;
    if (channel.property == Rotation)
        node.rotation = Blend(ToRotation(from), ToRotation(to), t);
    else
        (channel.property == Position ? node.position : node.scale) = glm::mix(from, to, t);
}

} // namespace

Pose::Pose(const Model& model) : model(model), nodes(Rest()) {}

std::vector<NodeTransform> Pose::Rest() const {
    std::vector<NodeTransform> rest(model.nodes.size());
    std::ranges::transform(model.nodes, rest.begin(), &Model::Node::rest);
    return rest;
}

void Pose::Add(const ModelClip& clip, float time, float weight) {
    if (weight <= 0)
        return;
    // Nodes that the clip does not move count as at rest, and pull the mean that way.
    std::vector<NodeTransform> sampled = Rest();
    for (const ModelClip::Channel& channel : clip.channels)
        Sample(channel, time, sampled[channel.node]);

    totalWeight += weight;
    // The first clip has share 1 and replaces the rest pose. Weights 1 and then 3 give the second
    // 3 / 4.
    const float share = weight / totalWeight;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = {glm::mix(nodes[i].position, sampled[i].position, share),
                    Blend(nodes[i].rotation, sampled[i].rotation, share),
                    glm::mix(nodes[i].scale, sampled[i].scale, share)};
}

std::vector<Mat4> Pose::Matrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int parent = model.nodes[i].parent;
        // Relies on parents coming before their children in the model's list; otherwise the
        // parent's matrix would not be there yet.
        matrices.push_back(parent == Model::NONE ? nodes[i].Matrix() : matrices[parent] * nodes[i].Matrix());
    }
    return matrices;
}

} // namespace engine
