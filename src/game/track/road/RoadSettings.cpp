/*
 * Loads the road's JSON settings and turns away those that no road can be laid by. The Fields
 * methods tie JSON keys to members, and each ParseValue overload loads a file into its struct and
 * then checks it, throwing AssetError at the first failed check. The road code relies on these
 * checks: it indexes patterns and platform sequences without testing for empty ones. PatternOf and
 * GetPlatformCount answer from the loaded values.
 */
#include "game/track/road/RoadSettings.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Json.h"
#include "game/track/road/RoadData.h"

#include <set>

namespace game {

namespace {

using enum RoadCell::cellType;

// Serves twice: Fields reads a template name for each row and ParseValue demands one, so a new row
// makes its key required in every theme file. The keys must match the JSON letter for letter.
constexpr std::pair<const char*, RoadCell::cellType> TILE_FIELDS[] = {
    {"tile_opening", Opening_Tile},
    {"tile_Tutorilas_SwipeUp", I_Tile_Tutorial_Swipe_Up_1},
    {"tile_Tutorilas_SwipeDown", I_Tile_Tutorial_Swipe_Down_1},
    {"tile_Tutorilas_SwipeLeft", I_Tile_Tutorial_Swipe_Left_1},
    {"tile_Tutorilas_SwipeRight", I_Tile_Tutorial_Swipe_Right_1},
    {"tile_Tutorilas_FlingCarpet", I_Tile_Tutorial_Flying_Carpet},
    {"tile_Tutorilas_Powerup", I_Tile_Tutorial_PowerUp},
    {"tile_ChunkType_Metro_Variation_1", I_Tile_Type_Metro_Variation_1},
    {"tile_ChunkType_Metro_Variation_2", I_Tile_Type_Metro_Variation_2},
    {"tile_ChunkType_Metro_Variation_3", I_Tile_Type_Metro_Variation_3},
    {"tile_ChunkType_1_Variation_1", I_Tile_Type_1_Variation_1},
    {"tile_ChunkType_1_Variation_2", I_Tile_Type_1_Variation_2},
    {"tile_ChunkType_1_Variation_3", I_Tile_Type_1_Variation_3},
    {"tile_ChunkType_2_Variation_1", I_Tile_Type_2_Variation_1},
    {"tile_ChunkType_2_Variation_2", I_Tile_Type_2_Variation_2},
    {"tile_ChunkType_2_Variation_3", I_Tile_Type_2_Variation_3},
    {"tile_ChunkType_3_Variation_1", I_Tile_Type_3_Variation_1},
    {"tile_ChunkType_3_Variation_2", I_Tile_Type_3_Variation_2},
    {"tile_ChunkType_3_Variation_3", I_Tile_Type_3_Variation_3},
    {"tile_ChunkType_4_Variation_1", I_Tile_Type_4_Variation_1},
    {"tile_ChunkType_4_Variation_2", I_Tile_Type_4_Variation_2},
    {"tile_ChunkType_4_Variation_3", I_Tile_Type_4_Variation_3},
    {"tile_ChunkType_Tunnel_Variation_1", I_Tile_Type_Tunnel_Variation_1},
};

} // namespace

void RoadData::Fields(engine::JsonFields& f) {
    f("sequence", sequence)("tunnel_length", tunnel_length)("road_length", road_length);
}

// Numbers start at 1: 1 is startCellType, 2 is pattern_1 and 6 is pattern_5. A number outside 1 to
// 6 gives pattern_1. The result refers into this object and must not outlive it.
const RoadPatternScriptableObject::Pattern& RoadPatternScriptableObject::PatternOf(int number) const {
    const std::array patterns{&startCellType, &pattern_1, &pattern_2, &pattern_3, &pattern_4, &pattern_5};
    return number >= 1 && number <= std::ssize(patterns) ? *patterns.at(number - 1) : pattern_1;
}

void RoadPatternScriptableObject::Fields(engine::JsonFields& f) {
    f("theme", theme)("MinPatternCount", MinPatternCount)("maxPatternCount", maxPatternCount);
    f("startCellType", startCellType)("pattern_1", pattern_1)("pattern_2", pattern_2)("pattern_3", pattern_3);
    f("pattern_4", pattern_4)("pattern_5", pattern_5)("tunnel_Pattern", tunnel_Pattern);
}

void RoadThemeScriptableObject::ObstacleData::Fields(engine::JsonFields& f) {
    f("obstacleLength", obstacleLength)("obstacleObject", obstacleObject)("poolSize", poolSize);
}

void RoadThemeScriptableObject::ObstacleDictionaryElement::Fields(engine::JsonFields& f) {
    f("obstacleCategory", obstacleCategory)("obstaclesData", obstaclesData);
}

void RoadThemeScriptableObject::Fields(engine::JsonFields& f) {
    // Indexing with tiles[type] creates the entry, so the at(type) in ParseValue finds each listed
    // type.
    for (const auto& [name, type] : TILE_FIELDS)
        f(name, tiles[type]);
    f("obstacleDictionary", obstacleDictionary)("platformSequences", platformSequences);
    f("regularPlatformCount", regularPlatformCount)("busHighPlatformCount", busHighPlatformCount);
    f("busGroundPlatformCount", busGroundPlatformCount)("metroTrainCount", metroTrainCount);
}

int RoadThemeScriptableObject::GetPlatformCount(PlatformTypes type) const {
    switch (type) {
        case PlatformTypes::RegularPlatform: return regularPlatformCount;
        case PlatformTypes::BusHigh: return busHighPlatformCount;
        case PlatformTypes::BusGround: return busGroundPlatformCount;
        case PlatformTypes::MetroTrain: return metroTrainCount;
    }
    return 0;
}

bool ParseValue(std::string_view text, RoadPatternScriptableObject& patterns) {
    // Assigned before the checks, so after one of them throws the argument holds the refused
    // settings.
    patterns = engine::LoadJsonAsset<RoadPatternScriptableObject>(text);
    // Only numbers that a road can draw are checked: a range of 2 to 4 tests pattern_1 and
    // pattern_2, and the others may be empty.
    for (int number = patterns.MinPatternCount; number < patterns.maxPatternCount; ++number)
        if (patterns.PatternOf(number).empty())
            throw engine::AssetError(text, fmt::format("pattern number {} has no tiles", number));
    // Needed whatever the range, since tunnel tiles are picked from this list and not by pattern
    // number.
    if (patterns.tunnel_Pattern.empty())
        throw engine::AssetError(text, "tunnel_Pattern has no tiles");
    return true;
}

bool ParseValue(std::string_view text, RoadThemeScriptableObject& theme) {
    theme = engine::LoadJsonAsset<RoadThemeScriptableObject>(text);
    // The road takes a remainder by this list's size, so an empty one would divide by zero.
    if (theme.platformSequences.empty())
        throw engine::AssetError(text, "platformSequences is empty");
    for (const auto& [name, type] : TILE_FIELDS)
        if (theme.tiles.at(type).empty())
            throw engine::AssetError(text, fmt::format("{} names no template", name));
    std::set<ObstacleCategory> listed;
    // The second member of insert's result is false for a category seen before, so a repeated
    // category throws and is named in the message.
    for (const auto& element : theme.obstacleDictionary)
        if (!listed.insert(element.obstacleCategory).second)
            throw engine::AssetError(text,
                                     fmt::format("{} is listed twice", engine::EnumName(element.obstacleCategory)));
    return true;
}

} // namespace game
