/*
 * Loads the companion's tables from the boot scene and checks their bounds and how remote values
 * change them.
 */
#include "engine/base/EnumNames.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "support/EngineTest.h"

namespace game {

class SorrikTablesTest : public test::EngineTest {
protected:
    // The object made from the template registers itself as the shared instance, which is why a
    // test can write through this reference and read through Instance().
    ScriptableObjectLoader& tables =
        *engine::Template("scenes/boot/tables").Instantiate().Get<ScriptableObjectLoader>();
};

TEST_F(SorrikTablesTest, EveryLevelThatCanBeBoughtIsWorthMoreThanTheOneBefore) {
    for (const AttributeType attribute : ALL_ATTRIBUTES) {
        const auto valueAt = [&](int level) {
            return tables.SorrikAttributeData().GetAttributeLevelData(attribute, level);
        };
        // Starts by comparing level 0 with level -1, so the lookup must also answer below the
        // first level, and with a smaller value.
        for (int level = 0; level <= tables.SorrikUpgradeCostData().MaxAttributeLevel(); ++level)
            EXPECT_GT(valueAt(level), valueAt(level - 1)) << engine::EnumName(attribute) << " " << level;
    }
}

TEST_F(SorrikTablesTest, LevelsEndAtTheLastRowAndZeroCountsAsOne) {
    const auto& levels = tables.SorrikLevelData();
    EXPECT_EQ(levels.GetSorrikLevelData(0).value().Level, 1);
    EXPECT_TRUE(levels.GetSorrikLevelData(levels.MaxLevelData()));
    EXPECT_FALSE(levels.GetSorrikLevelData(levels.MaxLevelData() + 1));
}

TEST_F(SorrikTablesTest, ARemotePriceChangesOnlyTheCoinsOfItsOwnLevel) {
    // Of the three levels just 2 has a price to replace. Level 0 must not be taken for level 1,
    // and 6 must not create a new row.
    for (const int level : {0, 2, 6})
        tables.SorrikUpgradeCostData().UpdateLevelData(level, 900);

    const auto& costs = ScriptableObjectLoader::Instance()->SorrikUpgradeCostData();
    EXPECT_EQ(costs.GetSorrikUpgradeCost(1).value().Coins, 1000);
    EXPECT_EQ(costs.GetSorrikUpgradeCost(2).value().Coins, 900);
    EXPECT_EQ(costs.GetSorrikUpgradeCost(2).value().Feather, 2);
    EXPECT_FALSE(costs.GetSorrikUpgradeCost(6));
}

} // namespace game
