/*
 * Checks what carpets, feathers and coin bags pay, when a carpet is offered, when it shields, and
 * when the item of the day is laid. Lay puts an item over the next cell and returns its place,
 * from which LookFrom lets the runner reach it. The tests edit the live profile, so the managers
 * see each change.
 */
#include "engine/saves/Preferences.h"
#include "game/track/PickupTest.h"
#include "game/track/collectibles/CarpetSpawnManager.h"
#include "game/track/collectibles/CoinBagManager.h"
#include "game/track/collectibles/FeatherCollectGamePlayManager.h"
#include "game/track/collectibles/ICollectibleController.h"
#include "game/track/collectibles/ItemOfTheDayManager.h"

namespace game {
namespace {

class CollectiblesTest : public PickupTest {
protected:
    /// Returns where the item floats, which is clear of the road's coins.
    Vec3 Lay(ICollectibleManager& kind) {
        kind.AttachToCell(CellAhead(1), CellAhead(1).position + Vec3(0, 20, 0));
        return kind.Item()->GetObject().Position();
    }

    UserData& profile = UserDetail::Profile();
    CarpetSpawnManager& carpets = *CarpetSpawnManager::GetInstance();
};

TEST_F(CollectiblesTest, EachPaysOnceAndNotInFlight) {
    const int feathersBefore = profile.FeatherCount;
    const double coinsBefore = Number("run.coins");
    // One carpet on top of -3 must give 1 and not -2, so a negative count is treated as zero
    // before the pickup is added.
    profile.carpetCount = -3;
    for (ICollectibleManager* kind : std::initializer_list<ICollectibleManager*>{
             &carpets, FeatherCollectGamePlayManager::GetInstance().Get(), CoinBagManager::GetInstance().Get()}) {
        const Vec3 place = Lay(*kind);
        LookFrom(place);
        // The second look from the same place shows that a taken item does not pay again.
        LookFrom(place);
    }
    EXPECT_EQ(profile.carpetCount, 1);
    EXPECT_EQ(profile.FeatherCount, feathersBefore + 1);
    EXPECT_THAT(Number("run.coins") - coinsBefore, testing::AnyOf(100, 200, 300));

    runner->StartRocket();
    LookFrom(Lay(carpets));
    EXPECT_EQ(profile.carpetCount, 1);
}

TEST_F(CollectiblesTest, TheLastGateIsCertainOnEveryNewRoad) {
    // The second round shows that Reset also clears the count of cells and the offers already
    // made.
    for (int road = 0; road < 2; ++road) {
        RoadController::GetInstance()->Reset();
        carpets.Reset();
        // The four cells of a new road count towards the 45 that pass the last gate.
        std::vector<int> offers;
        for (int cell = 5; cell < 100; ++cell)
            if (carpets.CanSpawn())
                offers.push_back(cell);
        // The earlier gates are a matter of chance: {45} and {15, 45} both pass, while {15, 30}
        // fails.
        EXPECT_THAT(offers, testing::AllOf(testing::IsSubsetOf({15, 30, 45}), testing::Contains(45)));
    }
}

TEST_F(CollectiblesTest, OnlyTheThirdOutfitsCarpetShields) {
    // This flight begins before outfit 3 is stored and must leave no shield behind. The next one
    // begins with it stored.
    PlayerController::OnFlingCarpetSet.Raise(true);
    engine::Preferences::SetInt("OutFitId", 3);
    PlayerController::OnFlingCarpetSet.Raise(false);
    EXPECT_FALSE(runner->isInvisible());
    PlayerController::OnFlingCarpetSet.Raise(true);
    EXPECT_TRUE(runner->isInvisible());
}

TEST_F(CollectiblesTest, TheItemOfTheDayNeedsADayOfTheWeekAndPickupsLeft) {
    ItemOfTheDayManager& items = *ItemOfTheDayManager::GetInstance();
    const auto isLaidOnDay = [&](int day) {
        profile.dayValue = day;
        // Init has to follow the change of day, since the item is chosen from the profile there.
        items.Init();
        items.AttachItemOfDayToCell(CellAhead(2), CellAhead(2).position, runner->cellsTraversed + 2);
        return items.IsActiveTodaysItem();
    };
    EXPECT_FALSE(isLaidOnDay(-1));
    EXPECT_FALSE(isLaidOnDay(7));

    profile.collectedItemCount = 3;
    // One pickup is left, so collecting it makes the same day lay nothing the next time.
    profile.pendingItemCount = 1;
    EXPECT_TRUE(isLaidOnDay(6));
    EXPECT_EQ(CellAhead(2).itemOfDayType, ItemOfDayType::CoffeeCup);
    items.ItemOfDayCollected();
    EXPECT_FALSE(isLaidOnDay(6));
}

} // namespace
} // namespace game
