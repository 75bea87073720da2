/*
 * Builds tiny GLB files in memory to test the model parser: one sound triangle, then the same file
 * damaged in one place at a time. Each damaged file must end in an AssetError that names the file,
 * and each model shipped with the game must load.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/render/ModelRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The 48 bytes of the buffer are three positions of 12 bytes each, then from offset 36 three
// indices of 4 bytes each.
constexpr std::string_view TRIANGLE = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
    "nodes":[{"mesh":0,"translation":[10,0,0]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":0,"byteOffset":36,"componentType":5125,"type":"SCALAR","count":3}],
    "bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    // Copies the values as they lie in memory, which matches the little-endian GLB format only on
    // a little-endian machine.
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

// Puts together a header of 12 bytes, a JSON chunk and a binary chunk, each chunk led by its
// length and type.
std::string Glb(std::string json) {
    // Chunks must be a multiple of 4 long. Between 1 and 4 spaces are added: a length of 10 gets
    // 2, and one of 8 gets 4, which JSON does not mind.
    json.append(4 - json.size() % 4, ' ');
    const std::string data = Bytes<float>({0, 0, 0, 1, 0, 0, 0, 2, 3}) + Bytes<std::uint32_t>({0, 1, 2});
    const auto size = [](const std::string& chunk, int extra = 0) { return Bytes({int(chunk.size()) + extra}); };
    // The type "BIN" ends in a zero byte, which a plain literal would lose, hence the length of 4.
    const std::string chunks = size(json) + "JSON" + json + size(data) + std::string("BIN\0", 4) + data;
    // The total length in the header includes the header itself, which is the extra 12.
    return "glTF" + Bytes({2}) + size(chunks, 12) + chunks;
}

using ModelTest = test::EngineTest;

TEST_F(ModelTest, IsMirroredIntoGameSpace) {
    const Model model = Model::Parse(Glb(std::string(TRIANGLE)), "triangle.glb");
    // The node moves x from 0..1 to 10..11, and mirroring turns that into -11..-10, with the
    // smaller end still as the minimum.
    EXPECT_EQ(model.extent.min, Vec3(-11, 0, 0));
    EXPECT_EQ(model.extent.max, Vec3(-10, 2, 3));
}

TEST_F(ModelTest, AMalformedFileIsAnErrorThatNamesIt) {
    const std::string whole = Glb(std::string(TRIANGLE));
    // The last file loses 9 of the 12 index bytes, so its stated lengths no longer hold.
    std::vector<std::string> files{"", "not a model at all, just some text", whole.substr(0, whole.size() - 9)};
    // Each pair breaks one thing, such as a reference to something absent, a node that is its own
    // child, an index past two vertices, or two indices that make no triangle. The huge byteOffset
    // is 2^64 - 4: adding the 12 bytes of indices wraps round to 8, which would pass a careless
    // check against 48. The text to replace must match TRIANGLE to the letter, or the file stays
    // sound and the test fails.
    const std::pair<const char*, const char*> damage[] = {
        {R"("mesh":0)", R"("mesh":7)"},
        {R"("mesh":0)", R"("mesh":0,"skin":0)"},
        {R"("mesh":0)", R"("mesh":0,"children":[0])"},
        {R"("nodes":[0])", R"("nodes":[])"},
        {R"("POSITION":0)", R"("NORMAL":0)"},
        {R"("indices":1)", R"("indices":9)"},
        {R"("indices":1)", R"("indices":1,"material":2)"},
        {R"("count":3,)", R"("count":3000,)"},
        {R"("count":3,)", R"("count":2,)"},
        {R"("count":3})", R"("count":2})"},
        {R"("byteOffset":36)", R"("byteOffset":18446744073709551612)"},
        {R"({"buffer":0)", R"({"buffer":4)"},
        {R"("scenes":)", R"("scenes"")"},
    };
    for (const auto& [sound, broken] : damage)
        files.push_back(Glb(ReplaceAll(TRIANGLE, sound, broken)));

    for (const std::string& file : files)
        EXPECT_THAT([&] { Model::Parse(file, "broken.glb"); }, ThrowsMessage<AssetError>(HasSubstr("broken.glb")))
            << file;
}

TEST_F(ModelTest, EveryShippedModelLoads) {
    const std::filesystem::path models = ExecutableFolder() / "assets/models";
    // A model's name is its path below the folder without the extension, such as
    // obstacles/car_red.
    for (const auto& file : std::filesystem::recursive_directory_iterator(models))
        if (file.path().extension() == ".glb")
            EXPECT_NO_THROW(LoadModel(file.path().lexically_relative(models).replace_extension().string()));
}

} // namespace
} // namespace engine
