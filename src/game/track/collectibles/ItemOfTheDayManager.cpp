/*
 * Keeps one instance of the current day's item, lends it to one road cell at a time and counts its
 * pickups against a daily limit. Init reads the day and counts from the profile, and runs at
 * start, before each run and when the daily reward timer is ready. AttachItemOfDayToCell then
 * places the item, and ResetItemOfDay parks it again once the runner is beyond that cell. The flag
 * inUseTodaysItem ties these steps together: it is set on placing and cleared by Park.
 */
#include "game/track/collectibles/ItemOfTheDayManager.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyRewardTimer.h"
#include "game/track/collectibles/PickupEffects.h"
#include "game/track/pools/PoolItem.h"

namespace game {

REGISTER_COMPONENT(ItemOfTheDayManager);

namespace {

constexpr Vec3 FLOAT_HEIGHT{0, 2, 0};

} // namespace

void ItemOfTheDayManager::Bind(Binder& scene) {
    scene.RequiredValue("itemOfTheDay", itemOfTheDay);
    scene.Value("maxItemOfDayToCollect", maxItemOfDayToCollect);
}

void ItemOfTheDayManager::OnCreate() {
    GameController::OnPrepareRun.Add({this, &ItemOfTheDayManager::Init});
    DailyRewardTimer::onDailyRewardInitialised.Add({this, &ItemOfTheDayManager::Init});
}

void ItemOfTheDayManager::Init() {
    const UserData& profile = UserDetail::Profile();
    collectedToday = engine::SaturatingSum(profile.collectedItemCount, profile.pendingItemCount);
    // The instance is kept between runs and made anew only when the day has changed or there is
    // none yet.
    if (!todaysItem || dayOfTheWeek != profile.dayValue)
        MakeItem(profile.dayValue);
    Park();
}

void ItemOfTheDayManager::MakeItem(int day) {
    // The old item goes first, so a day outside the list leaves todaysItem null, which the other
    // methods check for.
    if (todaysItem)
        std::exchange(todaysItem, nullptr)->Destroy();
    dayOfTheWeek = day;
    if (day >= 0 && day < std::ssize(itemOfTheDay))
        todaysItem = itemOfTheDay.at(day).Instantiate(&GetObject());
}

void ItemOfTheDayManager::Park() {
    inUseTodaysItem = false;
    if (todaysItem)
        todaysItem->SetPosition(PoolItem::PARKING_POSITION);
}

bool ItemOfTheDayManager::CanSpawnItemOfDay() const {
    return collectedToday < maxItemOfDayToCollect;
}

void ItemOfTheDayManager::AttachItemOfDayToCell(RoadCell& cell, const Vec3& position, int roadCellNumber) {
    // IsActiveTodaysItem may itself park an item that was passed, which frees it for this new cell
    // within the same call.
    if (!todaysItem || IsActiveTodaysItem() || !CanSpawnItemOfDay())
        return;
    Log::PrintWarning("Placing item of day");
    inUseTodaysItem = true;
    todaysItem->SetPosition(position + FLOAT_HEIGHT);
    cell.itemOfDayType = static_cast<ItemOfDayType>(dayOfTheWeek);
    spawnCellIndex = roadCellNumber;
}

bool ItemOfTheDayManager::IsActiveTodaysItem() {
    if (inUseTodaysItem)
        ResetItemOfDay();
    return inUseTodaysItem;
}

void ItemOfTheDayManager::ResetItemOfDay() {
    // An item laid on cell 12 stays while cellsTraversed is 12 and is parked from 13 on.
    if (GameController::Runner()->cellsTraversed > spawnCellIndex)
        Park();
}

void ItemOfTheDayManager::ItemOfDayCollected() {
    UserData& profile = UserDetail::Profile();
    engine::AddSaturating(collectedToday, 1);
    engine::AddSaturating(profile.pendingItemCount, 1);
    // The pending count was raised just above, so this pickup is included. With a limit of 5, 3
    // recorded and 1 pending become 3 + 2 = 5, and the firework plays. The test is for equality,
    // so a count beyond the limit gets the ordinary effect.
    const bool isLast =
        engine::SaturatingSum(profile.collectedItemCount, profile.pendingItemCount) == maxItemOfDayToCollect;
    PickupEffects::Play(isLast ? &PickupEffects::fireworkEffect : &PickupEffects::rewardCollect);
    AudioManager::Play(isLast ? &AudioManager::allDailyItemCollection : &AudioManager::collectDailyItem);
    ResetItemOfDay();
}

} // namespace game
