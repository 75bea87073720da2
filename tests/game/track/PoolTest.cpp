/*
 * Checks that a pool lends its free items in order, makes a new one when none is left, and parks
 * what it gets back.
 */
#include "game/track/pools/Pool.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using PoolTest = test::EngineTest;

TEST_F(PoolTest, LendsTheFirstFreeItemAndGrowsOnlyWhenDry) {
    StaticModel_Pool pool;
    pool.Initialise(2, engine::Template::FromText("<Object/>"));
    IPoolItem* first = pool.Fetch();
    pool.Fetch();
    const IPoolItem* extra = pool.Fetch();
    EXPECT_TRUE(extra->inUse() && extra->templateInstance()->IsActive());
    EXPECT_EQ(pool.itemsMax(), 2);

    first->templateInstance()->SetPosition({1, 2, 3});
    pool.Release(first);
    pool.Release(first);
    pool.Release(nullptr);
    // Releasing the same item twice, or null, must not add to the free count, or one item could be
    // lent to two users.
    EXPECT_EQ(pool.itemsFree(), 1);
    EXPECT_FALSE(first->templateInstance()->IsActive());
    EXPECT_EQ(first->templateInstance()->Position(), PoolItem::PARKING_POSITION);

    EXPECT_EQ(pool.Fetch(), first);
    EXPECT_EQ(pool.items().size(), 3);
}

} // namespace
} // namespace game
