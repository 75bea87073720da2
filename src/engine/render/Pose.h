#pragma once

#include "engine/render/Model.h"

namespace engine {

/// The transforms of a model's nodes: at rest, until clips are mixed in.
class Pose {
public:
    explicit Pose(const Model& model);

    /// The pose becomes the weighted mean of all that was added.
    void Add(const ModelClip& clip, float time, float weight);
    /// From each node to the model.
    std::vector<Mat4> Matrices() const;

private:
    std::vector<NodeTransform> Rest() const;

    const Model& model;
    std::vector<NodeTransform> nodes;
    float totalWeight = 0;
};

} // namespace engine
