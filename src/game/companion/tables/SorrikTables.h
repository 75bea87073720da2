#pragma once

#include "game/companion/tables/AttributeType.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonFields;
}

namespace game {

struct AttributeLevelData {
    int Level = 0;
    /// Seconds of the power-up, or road units of the head start.
    int Value = 0;

    void Fields(engine::JsonFields& f);
};

struct SorrikAttributeData {
    std::string icon;
    AttributeType Attribute = AttributeType::Charm;
    std::vector<AttributeLevelData> Level;
    /// A text key.
    std::string description;

    void Fields(engine::JsonFields& f);
};

/// What each attribute is worth at each level. What the table lacks reads as 0 or as empty.
class SorrikAttributeScriptableObject {
public:
    std::string GetIcon(AttributeType type) const;
    std::string GetDescription(AttributeType type) const;
    int GetAttributeLevelData(AttributeType type, int level) const;
    /// The number of the attribute's rows, that of level 0 included.
    int GetAttributeMaxLevel(AttributeType type) const;

    void Fields(engine::JsonFields& f);

private:
    const SorrikAttributeData& RecordOf(AttributeType type) const;

    std::vector<SorrikAttributeData> sorrikAttributeList;
};

struct SorrikLevelData {
    int Level = 0;
    /// The total experience at which the level is reached.
    int Xp = 0;
    /// The feathers paid on reaching it.
    int SkillPoint = 0;

    void Fields(engine::JsonFields& f);
};

/// The Sorrik's levels, from 1.
class SorrikLevelScriptableObject {
public:
    int MaxLevelData() const { return static_cast<int>(sorrikLevelList.size()); }
    /// Level 0 counts as 1.
    std::optional<SorrikLevelData> GetSorrikLevelData(int level) const;

    void Fields(engine::JsonFields& f);

private:
    std::vector<SorrikLevelData> sorrikLevelList;
};

/// The price of raising any attribute to `Level`.
struct SorrikUpgradeCostData {
    int Level = 0;
    int Coins = 0;
    int Feather = 0;

    void Fields(engine::JsonFields& f);
};

class SorrikUpgradeCostScriptableObject {
public:
    int MaxAttributeLevel() const { return static_cast<int>(sorrikCostDataList.size()); }
    /// Empty past the highest level.
    std::optional<SorrikUpgradeCostData> GetSorrikUpgradeCost(int level) const;
    /// For this launch only. A level that the table lacks changes nothing.
    void UpdateLevelData(int level, int coinCost);

    void Fields(engine::JsonFields& f);

private:
    std::vector<SorrikUpgradeCostData> sorrikCostDataList;
};

} // namespace game
