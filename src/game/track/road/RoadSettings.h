#pragma once

#include "game/track/cities/GameplayRoadTheme.h"
#include "game/track/road/ChunkSpawnDetails.h"
#include "game/track/road/PlatformTypes.h"
#include "game/track/road/RoadCell.h"

#include <map>

namespace game {

/// Which tiles a city's road is made of.
struct RoadPatternScriptableObject {
    using Pattern = std::vector<RoadCell::cellType>;

    GameplayRoadTheme theme = GameplayRoadTheme::Jeddah;
    /// A road draws one pattern number from this range, the maximum excluded.
    int MinPatternCount = 1;
    int maxPatternCount = 7;
    Pattern startCellType, pattern_1, pattern_2, pattern_3, pattern_4, pattern_5, tunnel_Pattern;

    const Pattern& PatternOf(int number) const;
    void Fields(engine::JsonFields& f);
};

/// The templates that the road is built from, by name, and the order of its kinds of platform.
struct RoadThemeScriptableObject {
    struct ObstacleData {
        ObstacleLengthEnum obstacleLength = ObstacleLengthEnum::None;
        std::string obstacleObject;
        /// How many to make in advance, where that is more than the pools make of every obstacle.
        int poolSize = 0;

        void Fields(engine::JsonFields& f);
    };
    struct ObstacleDictionaryElement {
        ObstacleCategory obstacleCategory = ObstacleCategory::None;
        std::vector<ObstacleData> obstaclesData;

        void Fields(engine::JsonFields& f);
    };

    std::map<RoadCell::cellType, std::string> tiles;
    std::vector<ObstacleDictionaryElement> obstacleDictionary;
    std::vector<PlatformTypes> platformSequences;
    int regularPlatformCount = 3;
    int busHighPlatformCount = 2;
    int busGroundPlatformCount = 2;
    int metroTrainCount = 2;

    /// For how many cells in a row this kind is laid.
    int GetPlatformCount(PlatformTypes type) const;
    void Fields(engine::JsonFields& f);
};

// In markup: the path of a JSON file below assets/. These throw `AssetError` for settings that no road can be laid by.
bool ParseValue(std::string_view text, RoadPatternScriptableObject& patterns);
bool ParseValue(std::string_view text, RoadThemeScriptableObject& theme);

} // namespace game
