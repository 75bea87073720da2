/*
 * Ties the companion's tables to their JSON keys and answers lookups in them. Searches go through
 * the rows from the front, by level or by attribute, and a gap yields 0, an empty text or an empty
 * optional instead of an error.
 */
#include "game/companion/tables/SorrikTables.h"

#include "engine/storage/Json.h"

#include <algorithm>

namespace game {

namespace {

// Compares the row's own Level, so the order of rows doesn't matter here; of two rows with one
// level the first counts. The result is a copy.
template <class Row>
std::optional<Row> RowOfLevel(const std::vector<Row>& rows, int level) {
    const auto row = std::ranges::find(rows, level, &Row::Level);
    return row != rows.end() ? std::optional(*row) : std::nullopt;
}

} // namespace

void AttributeLevelData::Fields(engine::JsonFields& f) {
    f("level", Level)("value", Value);
}

void SorrikAttributeData::Fields(engine::JsonFields& f) {
    f("attribute", Attribute)("icon", icon)("description", description)("levels", Level);
}

void SorrikAttributeScriptableObject::Fields(engine::JsonFields& f) {
    f("attributes", sorrikAttributeList);
}

std::string SorrikAttributeScriptableObject::GetIcon(AttributeType type) const {
    return RecordOf(type).icon;
}

std::string SorrikAttributeScriptableObject::GetDescription(AttributeType type) const {
    return RecordOf(type).description;
}

int SorrikAttributeScriptableObject::GetAttributeLevelData(AttributeType type, int level) const {
    const auto row = RowOfLevel(RecordOf(type).Level, level);
    return row ? row->Value : 0;
}

// Rows for levels 0 to 5 give 6, one more than the highest level.
int SorrikAttributeScriptableObject::GetAttributeMaxLevel(AttributeType type) const {
    return static_cast<int>(RecordOf(type).Level.size());
}

const SorrikAttributeData& SorrikAttributeScriptableObject::RecordOf(AttributeType type) const {
    // Static because a reference to it is returned and must outlive the call.
    static const SorrikAttributeData EMPTY;
    const auto record = std::ranges::find(sorrikAttributeList, type, &SorrikAttributeData::Attribute);
    return record != sorrikAttributeList.end() ? *record : EMPTY;
}

// The member SkillPoint is stored under the key "feathers".
void SorrikLevelData::Fields(engine::JsonFields& f) {
    f("level", Level)("xp", Xp)("feathers", SkillPoint);
}

void SorrikLevelScriptableObject::Fields(engine::JsonFields& f) {
    f("levels", sorrikLevelList);
}

std::optional<SorrikLevelData> SorrikLevelScriptableObject::GetSorrikLevelData(int level) const {
    return RowOfLevel(sorrikLevelList, level == 0 ? 1 : level);
}

void SorrikUpgradeCostData::Fields(engine::JsonFields& f) {
    f("level", Level)("coins", Coins)("feathers", Feather);
}

void SorrikUpgradeCostScriptableObject::Fields(engine::JsonFields& f) {
    f("costs", sorrikCostDataList);
}

std::optional<SorrikUpgradeCostData> SorrikUpgradeCostScriptableObject::GetSorrikUpgradeCost(int level) const {
    return RowOfLevel(sorrikCostDataList, level);
}

// Writes by position, while GetSorrikUpgradeCost searches by Level. Level 3 changes the third row,
// so the rows must run from level 1 upwards without gaps.
void SorrikUpgradeCostScriptableObject::UpdateLevelData(int level, int coinCost) {
    if (level >= 1 && level <= MaxAttributeLevel())
        sorrikCostDataList.at(level - 1).Coins = coinCost;
}

} // namespace game
