/*
 * Turns the bytes of a .glb file into a Model in game space. Parse lets tinygltf split the file,
 * then an Importer copies nodes, meshes, skins and clips across, computes the rest matrices and
 * measures the whole. Accessor reads the numbers and checks their bounds, while Referenced checks
 * the indices that link the file's parts. Nodes are renumbered on the way, so node references from
 * skins and clips must go through NodeIndex; meshes and skins keep their numbers. Failed checks
 * throw plain errors, which Parse turns into an AssetError with the file's origin.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/render/Model.h"
#include "engine/render/Patches.h"
#include "engine/render/Pose.h"

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <deque>
#include <numeric>

namespace engine {
namespace {

// glTF is right-handed; negating x gives game space.
constexpr Vec4 MIRROR{-1, 1, 1, 1};
// For a quaternion in x, y, z, w order. Mirroring x reverses turns about y and z but not those
// about x: a quarter turn (0, 0.707, 0, 0.707) becomes (0, -0.707, 0, 0.707).
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

template <class List>
auto& Referenced(List& list, int index) {
    // tinygltf marks an absent reference with -1, which fails here too, so optional references
    // must be tested before the call.
    Require(index >= 0 && index < std::ssize(list), "it refers to something that it does not contain");
    return list[index];
}

// Mirrors on both sides of the matrix: the products flip the x of each column, and the minus flips
// the first column. Its own x is flipped twice and keeps its sign.
Mat4 Mirrored(const Mat4& m) {
    return {-m[0] * MIRROR, m[1] * MIRROR, m[2] * MIRROR, m[3] * MIRROR};
}

// An absent property is an empty list and leaves the fallback whole; a list of three numbers keeps
// the fallback's fourth.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

glm::u8vec4 ToBytes(const Vec4& unit) {
    // Adding 0.5 before the cut rounds to the nearest: 0.5 gives 127.5 and then 128.
    return glm::u8vec4(glm::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::u8vec4 PackWeights(const Vec4& weights) {
    const float total = weights.x + weights.y + weights.z + weights.w;
    glm::u8vec4 packed = total > 0 ? ToBytes(weights / total) : glm::u8vec4(0);
    std::uint8_t& heaviest = *std::max_element(&packed.x, &packed.x + 4);
    // Rounding can miss 255, and the heaviest weight absorbs the difference: 0.5 and 0.5 become
    // 128 and 128, which is one too many, so the first drops to 127. If all weights are zero, the
    // first gets the full 255.
    heaviest += 255 - packed.x - packed.y - packed.z - packed.w;
    return packed;
}

/// The numbers behind an accessor, checked to lie inside their buffer.
class Accessor {
public:
    Accessor(const tinygltf::Model& file, int index) : source(Referenced(file.accessors, index)) {
        const auto& view = Referenced(file.bufferViews, source.bufferView);
        const auto& bytes = Referenced(file.buffers, view.buffer).data;
        components = tinygltf::GetNumComponentsInType(source.type);
        stride = source.ByteStride(view);
        Require(stride > 0 && !source.sparse.isSparse, "an accessor is of an unsupported kind");
        const std::size_t size = components * tinygltf::GetComponentSizeInBytes(source.componentType);
        // Count and offsets are compared with the buffer first, since a huge value could wrap the
        // sum that follows. The last element needs its own size, not a full stride: 3 elements of
        // 12 bytes at stride 16 end at 2 * 16 + 12 = 44. Empty accessors are refused, so vertex
        // and key lists have at least one entry.
        Require(source.count > 0 && std::max({source.count, source.byteOffset, view.byteOffset}) <= bytes.size() &&
                    view.byteOffset + source.byteOffset + (source.count - 1) * stride + size <= bytes.size(),
                "an accessor reaches outside its buffer");
        data = bytes.data() + view.byteOffset + source.byteOffset;
    }

    int Count() const { return static_cast<int>(source.count); }

    float Number(int element, int component = 0) const {
        // Stops a list that is shorter than the one it goes with, such as fewer normals than
        // positions. Callers pass no negative element.
        Require(element < Count() && component < components, "an accessor is too short");
        const unsigned char* start = data + std::ptrdiff_t(element) * stride;
        switch (source.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(start, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(start, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(start, component);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(start, component);
            default: throw std::runtime_error("an accessor has an unsupported type of number");
        }
    }
    /// A missing fourth component is 1.
    Vec4 Vector(int element) const {
        Vec4 vector{0, 0, 0, 1};
        for (int component = 0; component < std::min(components, 4); ++component)
            vector[component] = Number(element, component);
        return vector;
    }
    Mat4 Matrix(int element) const {
        Mat4 matrix;
        for (int component = 0; component < 16; ++component)
            matrix[component / 4][component % 4] = Number(element, component);
        return matrix;
    }

private:
    template <class T>
    float Read(const unsigned char* start, int component) const {
        T stored;
        // The bytes may not be aligned for T, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&stored, start + component * sizeof(T), sizeof(T));
        const auto value = static_cast<float>(stored);
        Require(std::isfinite(value), "a number is not finite");
        // Normalized integers become fractions: a byte of 51 gives 51 / 255 = 0.2. Floats ignore
        // the flag.
        return source.normalized && std::is_integral_v<T> ? value / float(std::numeric_limits<T>::max()) : value;
    }

    // Refers into the parsed file, as does the data pointer, so the file must outlive the
    // accessor.
    const tinygltf::Accessor& source;
    const unsigned char* data;
    int components, stride;
};

/// Keeps a picture's bytes as they are, for `Bitmap` to decode.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // A picture in a buffer view stays in the file's buffer, where ReadTexture finds it. Other
    // pictures are copied.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model ParseFile(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(std::string(Trim(error.substr(0, error.find('\n')))));
    return file;
}

NodeTransform RestTransform(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        const Mat4 m = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
        // A column's length is its scale, and dividing by it leaves a pure rotation. Mirroring
        // beforehand changes signs but not lengths.
        const Vec3 scale{glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
        return {m[3], glm::quat_cast(glm::mat3(m[0] / scale.x, m[1] / scale.y, m[2] / scale.z)), scale};
    }
    const Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1}) * MIRROR_ROTATION;
    // glTF stores w last, while this constructor takes it first. Scale is not mirrored, because
    // the two flips cancel.
    return {ToVector(node.translation, Vec4(0)) * MIRROR, Quat(turn.w, turn.x, turn.y, turn.z),
            ToVector(node.scale, Vec4(1))};
}

class Importer {
public:
    // Starts every file node as NONE, which later means not reached from the scene.
    Importer(const tinygltf::Model& file, Model& model)
        : file(file), model(model), nodeIndices(file.nodes.size(), Model::NONE) {}

    // The order matters: skins and clips need the node numbers, the rest pose needs the nodes, and
    // Measure needs meshes, skins and rest matrices.
    void Run() {
        ReadNodes();
        for (const auto& mesh : file.meshes) {
            auto& primitives = model.meshes.emplace_back();
            for (const auto& primitive : mesh.primitives)
                primitives.push_back(ReadPrimitive(primitive));
        }
        for (const auto& skin : file.skins)
            model.skins.push_back(ReadSkin(skin));
        for (const auto& animation : file.animations)
            model.clips.push_back(ReadClip(animation));
        model.restMatrices = Pose(model).Matrices();
        Measure();
    }

private:
    void ReadNodes() {
        // Walks the scene breadth first, so a parent is stored before its children. With root 3
        // and its children 0 and 1, file node 3 becomes 0, node 0 becomes 1 and node 1 becomes 2.
        std::deque<std::pair<int, int>> waiting;
        // Without a default scene its index is -1, and the first scene is taken.
        for (const int root : Referenced(file.scenes, std::max(file.defaultScene, 0)).nodes)
            waiting.emplace_back(root, Model::NONE);
        for (; !waiting.empty(); waiting.pop_front()) {
            const auto [index, parent] = waiting.front();
            const auto& node = Referenced(file.nodes, index);
            // A node met twice has two parents or lies on a loop, which would keep this walk going
            // for ever.
            Require(nodeIndices[index] == Model::NONE, "its nodes are not a tree");
            nodeIndices[index] = static_cast<int>(model.nodes.size());
            model.nodes.push_back({node.name, parent, node.mesh, node.skin, RestTransform(node)});
            for (const int child : node.children)
                waiting.emplace_back(child, nodeIndices[index]);
        }
    }

    int NodeIndex(int indexInFile) const {
        const int index = Referenced(nodeIndices, indexInFile);
        Require(index != Model::NONE, "it uses a node outside its scene");
        return index;
    }

    std::shared_ptr<const ModelTexture> ReadTexture(int index) const {
        if (index < 0)
            return nullptr;
        const auto& image = Referenced(file.images, Referenced(file.textures, index).source);
        std::span<const unsigned char> bytes = image.image;
        if (image.bufferView >= 0) {
            const auto& view = Referenced(file.bufferViews, image.bufferView);
            bytes = Referenced(file.buffers, view.buffer).data;
            // The offset is tested first so that the subtraction cannot go below zero; adding
            // offset and length instead could wrap round.
            Require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset,
                    "a picture reaches outside its buffer");
            bytes = bytes.subspan(view.byteOffset, view.byteLength);
        }
        return std::make_shared<ModelTexture>(
            Bitmap::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, image.name));
    }

    Material ReadMaterial(const tinygltf::Material& material) const {
        return {.texture = ReadTexture(material.pbrMetallicRoughness.baseColorTexture.index),
                .unlit = ToVector(material.emissiveFactor, Vec4(0)) != Vec4(0),
                .blended = material.alphaMode == "BLEND",
                .doubleSided = material.doubleSided};
    }

    std::vector<Primitive::Vertex> ReadVertices(const tinygltf::Primitive& source, const Vec4& baseColor) const {
        using Vertex = Primitive::Vertex;
        Require(source.attributes.contains("POSITION"), "a mesh has no positions");
        // The positions decide how many vertices there are. Each starts with the material's
        // colour, which remains if the mesh has no colours of its own. Linear 0.5 is stored as 188
        // in sRGB.
        std::vector<Vertex> vertices(Accessor(file, source.attributes.at("POSITION")).Count(),
                                     {.color = ToBytes(glm::convertLinearToSRGB(baseColor))});
        const auto read = [&](const char* attribute, auto store) {
            const auto found = source.attributes.find(attribute);
            // An absent attribute leaves the vertex's default in place.
            if (found == source.attributes.end())
                return;
            const Accessor values(file, found->second);
            for (int i = 0; i < std::ssize(vertices); ++i)
                store(vertices[i], values.Vector(i));
        };
        read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = value * MIRROR; });
        read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = value * MIRROR; });
        // v is not flipped: glTF counts it from the top row, and textures are uploaded with that
        // row at v = 0.
        read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
        read("COLOR_0",
             [&](Vertex& vertex, Vec4 value) { vertex.color = ToBytes(glm::convertLinearToSRGB(value * baseColor)); });
        read("WEIGHTS_0", [](Vertex& vertex, Vec4 value) { vertex.weights = PackWeights(value); });
        read("JOINTS_0", [](Vertex& vertex, Vec4 value) {
            // All four joints are checked, even those of weight 0. Limits are 0 to 31.
            Require(value == glm::clamp(value, 0.0f, Model::MAX_JOINTS - 1.0f), "a vertex names too high a joint");
            vertex.joints = value;
        });
        return vertices;
    }

    std::vector<gl::Mesh::Index> ReadIndices(int accessor, std::size_t vertexCount) const {
        std::vector<gl::Mesh::Index> indices;
        // Without indices the vertices are used in order, three to a triangle.
        if (accessor < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        const Accessor values(file, accessor);
        for (int i = 0; i < values.Count(); ++i) {
            const float index = values.Number(i);
            // The GPU would otherwise fetch from outside the vertex buffer.
            Require(index >= 0 && index < static_cast<float>(vertexCount), "a triangle names a missing vertex");
            indices.push_back(static_cast<gl::Mesh::Index>(index));
        }
        return indices;
    }

    Primitive ReadPrimitive(const tinygltf::Primitive& source) const {
        // A primitive without a material gets tinygltf's default one.
        const auto material = source.material < 0 ? tinygltf::Material() : Referenced(file.materials, source.material);
        Primitive primitive;
        primitive.material = ReadMaterial(material);
        primitive.vertices = ReadVertices(source, ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        primitive.indices = ReadIndices(source.indices, primitive.vertices.size());
        Require(source.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices.size() % 3 == 0,
                "a mesh is not made of triangles");
        for (const auto& vertex : primitive.vertices)
            primitive.extent.Include(vertex.position);
        // Joints move vertices after loading, so boxes and planes fixed here would not hold for a
        // skinned primitive.
        if (!source.attributes.contains("JOINTS_0"))
            CutIntoPatches(primitive);
        return primitive;
    }

    std::vector<Model::Joint> ReadSkin(const tinygltf::Skin& skin) const {
        Require(!skin.joints.empty() && skin.joints.size() <= Model::MAX_JOINTS, "a skin must have 1 to 32 joints");
        // glTF lets a skin omit these matrices, but here the index -1 then fails and the model is
        // refused.
        const Accessor inverseBinds(file, skin.inverseBindMatrices);
        std::vector<Model::Joint> joints;
        // Vertices name joints by their position in this list, so the file's order must be kept.
        for (int i = 0; i < std::ssize(skin.joints); ++i)
            joints.push_back({NodeIndex(skin.joints[i]), Mirrored(inverseBinds.Matrix(i))});
        return joints;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip{animation.name};
        for (const auto& source : animation.channels) {
            // Morph weights are not supported, and their channels are passed over.
            if (source.target_path == "weights")
                continue;
            clip.channels.push_back(ReadChannel(source, Referenced(animation.samplers, source.sampler)));
            // The last key of the longest channel sets the length: channels ending at 1.2 and 2
            // give 2. Times are sorted and not empty, so the last entry is the latest.
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
        return clip;
    }

    ModelClip::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                                   const tinygltf::AnimationSampler& sampler) const {
        using Property = ModelClip::Channel::Property;
        // Each property has its own mirror; scale keeps its signs. Any path other than translation
        // and rotation is read as scale.
        const auto [property, mirror] = source.target_path == "translation" ? std::pair(Property::Position, MIRROR)
                                        : source.target_path == "rotation"
                                            ? std::pair(Property::Rotation, MIRROR_ROTATION)
                                            : std::pair(Property::Scale, Vec4(1));
        ModelClip::Channel channel{NodeIndex(source.target_node), property, sampler.interpolation == "STEP"};
        const Accessor times(file, sampler.input), values(file, sampler.output);
        // A spline stores each key between its two tangents, which are dropped.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        for (int key = 0; key < times.Count(); ++key) {
            channel.times.push_back(times.Number(key));
            // Key 2 of a spline is element 2 * 3 + 1 = 7, between its tangents 6 and 8.
            channel.values.push_back(values.Vector(spline ? key * 3 + 1 : key) * mirror);
        }
        // Two keys may share a time, but none may go back.
        Require(std::ranges::is_sorted(channel.times), "the keys of a clip are out of order");
        return channel;
    }

    void Measure() {
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const Model::Node& node = model.nodes[i];
            if (node.mesh == Model::NONE)
                continue;
            Mat4 matrix = model.restMatrices[i];
            if (node.skin != Model::NONE) {
                // glTF places a skinned mesh by its joints and not by its own node. The first
                // joint stands for the whole skin; ReadSkin has made sure that there is one.
                const Model::Joint& joint = Referenced(model.skins, node.skin).front();
                matrix = model.restMatrices[joint.node] * joint.inverseBind;
            }
            for (const Primitive& primitive : Referenced(model.meshes, node.mesh)) {
                const Extent placed = primitive.extent.Transformed(matrix);
                model.extent.Include(placed.min);
                model.extent.Include(placed.max);
            }
        }
        Require(!model.extent.IsEmpty(), "it has nothing to draw");
        // Clips can move parts beyond the rest pose, so each half size grows by the length of all
        // three: (3, 4, 0) has length 5 and becomes (8, 9, 5).
        if (!model.clips.empty())
            model.extent =
                Extent::Around(model.extent.Center(), model.extent.HalfSize() + glm::length(model.extent.HalfSize()));
    }

    const tinygltf::Model& file;
    Model& model;
    /// By index in the file.
    std::vector<int> nodeIndices;
};

} // namespace

Model Model::Parse(std::string_view bytes, std::string_view origin) {
    Model model;
    model.origin = origin;
    try {
        // The parsed file is a temporary that lasts to the end of this statement, which is as long
        // as the Importer refers to it. An exception drops the half-filled model.
        Importer(ParseFile(bytes), model).Run();
    } catch (const std::exception& error) {
        throw AssetError(origin, fmt::format("not a usable model: {}", error.what()));
    }
    return model;
}

} // namespace engine
