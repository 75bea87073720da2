#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Extent.h"
#include "engine/render/Gl.h"

#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A picture that goes to the GPU when it is first drawn.
class ModelTexture {
public:
    explicit ModelTexture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    void Bind() const;

private:
    Bitmap bitmap;
    mutable std::optional<gl::Texture> uploaded;
};

struct Material {
    std::shared_ptr<const ModelTexture> texture;
    bool unlit = false;
    bool blended = false;
    bool doubleSided = false;
};

/// Triangles of one material.
struct Primitive {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal = UP;
        Vec2 uv{0};
        /// sRGB, with the material's colour multiplied in.
        glm::u8vec4 color{255};
        glm::u8vec4 joints{0};
        /// They add up to 255.
        glm::u8vec4 weights{255, 0, 0, 0};
    };
    /// A run of neighbouring triangles.
    struct Patch {
        Extent extent;
        int firstTriangle = 0;
        int triangleCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<gl::Mesh::Index> indices;
    Material material;
    Extent extent;
    /// Only large rigid primitives have patches, and with them the plane of each triangle.
    std::vector<Patch> patches;
    std::vector<Vec4> planes;
    /// Made when it is first drawn.
    mutable std::optional<gl::Mesh> mesh;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

struct NodeTransform {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

struct ModelClip {
    /// The keys of one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        int node = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

/// The content of a glTF file, in game space.
class Model {
public:
    static constexpr int MAX_JOINTS = 32;
    static constexpr int NONE = -1;

    struct Node {
        std::string name;
        int parent = NONE;
        int mesh = NONE;
        int skin = NONE;
        NodeTransform rest;
    };
    struct Joint {
        int node = 0;
        Mat4 inverseBind{1};
    };

    /// From the bytes of a .glb file. Throws `AssetError`, which names `origin`.
    static Model Parse(std::string_view bytes, std::string_view origin);

    // These throw `AssetError` for an unknown name.
    int NodeIndex(std::string_view node) const;
    const ModelClip& Clip(std::string_view clip) const;
    const ModelClip* FindClip(std::string_view clip) const;

    std::string origin;
    /// Parents come before their children.
    std::vector<Node> nodes;
    std::vector<std::vector<Primitive>> meshes;
    std::vector<std::vector<Joint>> skins;
    std::vector<ModelClip> clips;
    /// From each node to the model, at rest.
    std::vector<Mat4> restMatrices;
    /// With room for the clips to move in.
    Extent extent;
};

} // namespace engine
