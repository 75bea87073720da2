/*
 * Checks that JSON is turned into records and back without loss, and that bad input is either
 * reported with its place or mended. A record lists its members once in Fields, and that list
 * serves both reading and writing. Chest and Item are read strictly, where one bad value fails the
 * whole parse, while Shelf collects the names of mended fields and keeps the rest. The later tests
 * compare Json objects and ordered maps of several sizes for order, lookup and independent copies.
 */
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

// Holds one member of each shape the reader knows. The defaults differ from the values in the
// tests, so a member left alone can be told from one that was read.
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

    // The order here is the order in which members are written, and the round trip compares the
    // text exactly.
    void Fields(engine::JsonFields& f) {
        f("id", id)("weight", weight)("open", open)("name", name)("metal", metal)("lid", lid);
        f("items", items)("locks", locks)("labels", labels)("extra", extra);
    }
};

/// A type of no shape that the reader knows, and with no reader of its own, which once recursed for ever as it was
/// read.
struct Shapeless {
    int x = 0;
};
// Asks only whether the call compiles. ReadJson therefore has to turn down a type in its
// declaration; an error inside its body would stop the build instead of giving false.
template <class T>
concept Readable = requires(const Json& json, T& value, std::string& error) {
    engine::ReadJson(json, value, error);
};
static_assert(Readable<Chest> && Readable<std::vector<Item>> && !Readable<Shapeless>);

using JsonTest = test::EngineTest;

TEST_F(JsonTest, ARecordComesBackAsItWasWritten) {
    // The id is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one.
    // The weight must come back as 0.1 and not with the extra digits of a float widened to double,
    // and the label 9 must stay ahead of 2.
    const std::string text = R"({"id":9007199254740993,"weight":0.1,"open":true,"name":"صقر \"1\"\n","metal":1,)"
                             R"("lid":{"count":2},"items":[{"count":3},null],"locks":[true,false],)"
                             R"("labels":{"9":"z","2":"a"},"extra":{"b":[1.5],"a":null}})";
    EXPECT_EQ(engine::ToJsonText(*engine::ParseJson<Chest>(text)), text);
}

TEST_F(JsonTest, NullAndMissingKeepDefaultsAndScalarsConvertWithoutLoss) {
    // Null leaves the name alone, the text "12" becomes a number, 1 becomes true and an enum is
    // accepted by name. The unknown member "new" is ignored.
    const Chest chest = *engine::ParseJson<Chest>(R"({"name":null,"id":"12","open":1,"metal":"Silver","new":[]})");
    EXPECT_EQ(chest.name, "old");
    EXPECT_EQ(chest.id, 12);
    EXPECT_TRUE(chest.open);
    EXPECT_EQ(chest.metal, Metal::Silver);
    EXPECT_FALSE(chest.lid);
}

TEST_F(JsonTest, BadInputIsAnErrorThatSaysWhere) {
    // The error gives the path to the value, with list items counted from 0. 4000000000 exceeds an
    // int, 1e300 exceeds a float, and 1.5 would lose its fraction as an id. The long run of
    // brackets must end in an error and not exhaust the stack.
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

/// A record of a stored file, whose damaged fields are mended.
struct Shelf {
    std::map<std::string, Item> items;
    engine::OrderedMap<Metal, bool> metals;
    std::vector<Item> list;
    std::vector<std::string> mended;

    // NameMended hands over the list that receives the paths of damaged fields. It also covers the
    // records inside: a bad count in an Item is mended here, while an Item read alone reports it
    // as an error.
    void Fields(engine::JsonFields& f) { f.NameMended(mended)("items", items)("metals", metals)("list", list); }
};

TEST_F(JsonTest, AStoredMapOrListLosesOnlyTheEntriesThatCannotBeRead) {
    auto read = engine::ParseJson<Shelf>(R"({
        "items": {"a": {"count": 2}, "b": 5, "c": {"count": "x"}, "d": {"count": 4}},
        "metals": {"Tin": true, "1": "x", "0": true},
        "list": [{"count": 3}, [], {"count": 5}]})");
    ASSERT_TRUE(read) << read.Error();
    Shelf& shelf = *read;
    // "b" is no record at all and is dropped. "c" is a record with a bad count, so it stays and
    // the count falls back to 1.
    EXPECT_THAT(shelf.items, testing::ElementsAre(testing::Pair("a", testing::Field(&Item::count, 2)),
                                                  testing::Pair("c", testing::Field(&Item::count, 1)),
                                                  testing::Pair("d", testing::Field(&Item::count, 4))));
    // "Tin" names no metal and the value of "1" is not a bool, so only "0", which is Gold,
    // remains.
    ASSERT_EQ(shelf.metals.size(), 1u);
    EXPECT_TRUE(shelf.metals[Metal::Gold]);
    EXPECT_THAT(shelf.list, testing::ElementsAre(testing::Field(&Item::count, 3), testing::Field(&Item::count, 5)));
    // A path is named once however many entries were hurt: metals lost two and appears a single
    // time.
    EXPECT_THAT(shelf.mended, testing::UnorderedElementsAre("items", "items.count", "metals", "list"));
}

TEST_F(JsonTest, ANumberBeyondAnyThatADoubleHoldsCostsOnlyItsField) {
    // A 1 with 400 zeros, written out in full, is as far beyond a double (about 1.8e308) as the
    // forms with an exponent.
    const std::string tooLong = "1" + std::string(400, '0');
    auto read = engine::ParseJson<Shelf>(R"({
        "items": {"a": {"count": 1e999}, "b": {"count": 2}, "c": {"count": -1E+400}, "1e999": {"count": 3}},
        "list": [{"count": 4}, {"count": )" +
                                         tooLong + "}]}");
    ASSERT_TRUE(read) << read.Error();
    // As a key, "1e999" is plain text and must stay untouched; the map sorts it before the
    // letters. The entries with oversized counts survive with the default 1.
    EXPECT_THAT(read->items, testing::ElementsAre(testing::Pair("1e999", testing::Field(&Item::count, 3)),
                                                  testing::Pair("a", testing::Field(&Item::count, 1)),
                                                  testing::Pair("b", testing::Field(&Item::count, 2)),
                                                  testing::Pair("c", testing::Field(&Item::count, 1))));
    EXPECT_THAT(read->list, testing::ElementsAre(testing::Field(&Item::count, 4), testing::Field(&Item::count, 1)));
    EXPECT_THAT(read->mended, testing::UnorderedElementsAre("items.count", "list.count"));
    // Read strictly, it is a number too large for its field; what is no number stays an error.
    EXPECT_THAT(engine::ParseJson<Item>(R"({"count": 1e999})").Error(), HasSubstr("count"));
    // Accepting oversized numbers must not let malformed ones through: a second exponent and a
    // list that is not closed are still errors.
    EXPECT_FALSE(Json::Parse("[1e999e5]"));
    EXPECT_FALSE(Json::Parse("[1e999"));
}

/// "m0", "m1"... in an order that is neither that of their numbers nor of their text.
std::vector<std::string> ShuffledNames(int count) {
    std::vector<std::string> names;
    // 7919 is prime, so each number below count comes up exactly once unless count is a multiple
    // of 7919. A count of 3 gives m0, m2, m1.
    for (int i = 0; i < count; ++i)
        names.push_back("m" + std::to_string(i * 7919 % count));
    return names;
}

TEST_F(JsonTest, AnObjectOfAnySizeKeepsItsOrderAndFindsEachMember) {
    for (const int size : {3, 9, 1000}) {
        const std::vector<std::string> names = ShuffledNames(size);
        Json object = Json::Object();
        for (const std::string& name : names)
            object.Set(name, name);
        // Replacing keeps the place; removing and adding again moves to the end.
        object.Set(names[1], "again");
        ASSERT_TRUE(object.Remove(names[0]));
        EXPECT_FALSE(object.Remove(names[0]));
        object.Set(names[0], 0);
        // Taken before "late" is added, so the copy shows whether later changes to the object leak
        // into it.
        const Json copy = object;
        object.Set("late", true);

        for (const Json* json : std::array<const Json*, 2>{&object, &copy}) {
            // The comparison adds 1 for the object, which has "late", and 0 for the copy.
            ASSERT_EQ(json->Members().size(), names.size() + (json == &object)) << size;
            // The first name was removed and added again, so it now follows the others and
            // names[i] stands at i - 1. The second name holds "again".
            for (std::size_t i = 1; i < names.size(); ++i) {
                EXPECT_EQ(json->Members()[i - 1].first, names[i]) << size;
                EXPECT_EQ((*json)[names[i]], i == 1 ? Json("again") : Json(names[i])) << size;
            }
            EXPECT_EQ((*json)[names[0]], 0) << size;
        }
        EXPECT_TRUE(object.Has("late"));
        EXPECT_FALSE(copy.Has("late"));
        // "m" begins every name but is none of them, so a match on part of a name would show here.
        EXPECT_FALSE(copy.Has("m"));
        EXPECT_EQ(Json::Parse(object.Dump()).ValueOr({}), object) << size;
    }
}

TEST_F(JsonTest, AParsedObjectWithANameTwiceFindsTheFirstAndWritesBoth) {
    for (const int size : {2, 100}) {
        // The text is put together by hand, because Set would replace the first "twice" and not
        // add a second.
        std::string text = R"({"twice":1)";
        for (const std::string& name : ShuffledNames(size))
            text += ",\"" + name + "\":0";
        text += R"(,"twice":2})";
        const Json json = Json::Parse(text).ValueOr({});
        EXPECT_EQ(json["twice"], 1) << size;
        EXPECT_EQ(json.Dump(), text) << size;
    }
}

TEST_F(JsonTest, AnOrderedMapOfAnySizeKeepsItsOrderAndFindsEachKey) {
    for (const int size : {3, 1000}) {
        engine::OrderedMap<int, int> map;
        std::vector<int> keys;
        // emplace_back returns the key it has just stored, so keys[i] is the key whose value is i.
        for (int i = 0; i < size; ++i)
            map[keys.emplace_back(i * 7919 % size)] = i;
        ASSERT_TRUE(map.erase(keys.front()));
        EXPECT_FALSE(map.contains(keys.front()));
        // The copy is made without the first key. Adding that key back, clearing the map and
        // filling it again must leave the copy as it is.
        const auto copy = map;
        map[keys.front()] = -1;
        map.clear();
        map[5] = 5;

        ASSERT_EQ(copy.size(), keys.size() - 1);
        // Starts at 1 because the first key was erased before the copy was made.
        int i = 1;
        for (const auto& [key, value] : copy) {
            EXPECT_EQ(key, keys[i]) << size;
            EXPECT_EQ(copy.at(keys[i]), i) << size;
            ++i;
        }
        EXPECT_EQ(map.size(), 1);
        // The last key is 1 for size 3 and 81 for size 1000, so it is not the 5 added after
        // clearing, and finding it would mean that clear left old keys behind.
        EXPECT_FALSE(map.contains(keys.back()));
        EXPECT_TRUE(map.contains(5));
    }
}

TEST_F(JsonTest, WhatIsWrittenCanAlwaysBeRead) {
    // The text holds bytes that are not valid UTF-8, among them an encoded surrogate and a
    // sequence cut off at the end, as well as a control character. NaN has no form in JSON. Dump
    // has to replace or escape each of them, or its own output could not be parsed.
    const Json odd = Json::Array({"bad \xff\xed\xa0\x80 \x01 \xd8", std::nan("")});
    EXPECT_TRUE(Json::Parse(odd.Dump(true)));
}

TEST_F(JsonTest, ABadAssetIsNamed) {
    // The first file fails as JSON, the second parses but does not fit Item. Both kinds of error
    // must carry the name of the asset.
    folder.Write("broken.json", "{");
    folder.Write("wrong.json", R"({"count":[]})");
    engine::Assets::Mount(folder.Path());
    for (const char* name : {"broken.json", "wrong.json"})
        EXPECT_THAT([&] { engine::LoadJsonAsset<Item>(name); },
                    testing::ThrowsMessage<engine::AssetError>(HasSubstr(name)));
}

} // namespace
