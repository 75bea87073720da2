#include "engine/storage/Json.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using testing::HasSubstr;

enum class Metal { Gold, Silver };

struct Item {
    int count = 1;
    void Fields(engine::JsonFields& f) { f("count", count); }
};

struct Chest {
    std::int64_t id = 7;
    float weight = 0.1f;
    bool open = false;
    std::string name = "old";
    Metal metal = Metal::Gold;
    std::optional<Item> lid;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<bool> locks;
    engine::OrderedMap<int, std::string> labels;
    Json extra;

    void Fields(engine::JsonFields& f) {
        f("id", id)("weight", weight)("open", open)("name", name)("metal", metal)("lid", lid);
        f("items", items)("locks", locks)("labels", labels)("extra", extra);
    }
};

using JsonTest = test::EngineTest;

TEST_F(JsonTest, ARecordComesBackAsItWasWritten) {
    const std::string text = R"({"id":9007199254740993,"weight":0.1,"open":true,"name":"صقر \"1\"\n","metal":1,)"
                             R"("lid":{"count":2},"items":[{"count":3},null],"locks":[true,false],)"
                             R"("labels":{"9":"z","2":"a"},"extra":{"b":[1.5],"a":null}})";
    EXPECT_EQ(engine::ToJsonText(*engine::ParseJson<Chest>(text)), text);
}

TEST_F(JsonTest, NullAndMissingKeepDefaultsAndScalarsConvertWithoutLoss) {
    const Chest chest = *engine::ParseJson<Chest>(R"({"name":null,"id":"12","open":1,"metal":"Silver","new":[]})");
    EXPECT_EQ(chest.name, "old");
    EXPECT_EQ(chest.id, 12);
    EXPECT_TRUE(chest.open);
    EXPECT_EQ(chest.metal, Metal::Silver);
    EXPECT_FALSE(chest.lid);
}

TEST_F(JsonTest, BadInputIsAnErrorThatSaysWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"items":[{},{"count":"many"}]})", "items: item 1: count: unexpected text"},
        {R"({"lid":{"count":4000000000}})", "lid: count"},
        {R"({"id":1.5})", "id"},
        {R"({"weight":1e300})", "weight"},
        {R"({"labels":{"x":"y"}})", "labels: x"},
        {"[]", "unexpected array"},
        {"{\n\"id\":", "line 2"},
        {"", "line 1"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT(engine::ParseJson<Chest>(text).Error(), HasSubstr(error));
}

TEST_F(JsonTest, WhatIsWrittenCanAlwaysBeRead) {
    const Json odd = Json::Array({"bad \xff\xed\xa0\x80 \x01 \xd8", std::nan("")});
    EXPECT_TRUE(Json::Parse(odd.Dump(true)));
}

TEST_F(JsonTest, ABadAssetIsNamed) {
    folder.Write("broken.json", "{");
    folder.Write("wrong.json", R"({"count":[]})");
    engine::Assets::Mount(folder.Path());
    for (const char* name : {"broken.json", "wrong.json"})
        EXPECT_THAT([&] { engine::LoadJsonAsset<Item>(name); },
                    testing::ThrowsMessage<engine::AssetError>(HasSubstr(name)));
}

} // namespace
