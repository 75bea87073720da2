#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/track/collectibles/ItemOfDayType.h"

namespace game {

class RoadCell;

/// Keeps the day's collectible ready and counts its pickups. The road does not lay it at present.
class ItemOfTheDayManager : public Component {
public:
    using ItemOfDayType = game::ItemOfDayType;

    static Ref<ItemOfTheDayManager> GetInstance() { return engine::FindSingleton<ItemOfTheDayManager>(); }

    /// Takes the day and the counts from the profile. A day outside the week has no item.
    void Init();
    bool CanSpawnItemOfDay() const;
    void AttachItemOfDayToCell(RoadCell& cell, const Vec3& position, int roadCellNumber);
    /// Whether the item is on the road and not yet passed.
    bool IsActiveTodaysItem();
    /// Takes the item off the road once the runner has passed its cell.
    void ResetItemOfDay();
    void ItemOfDayCollected();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override { Init(); }

    void MakeItem(int day);
    void Park();

    std::vector<engine::Template> itemOfTheDay;
    int maxItemOfDayToCollect = 5;

    Ref<Object> todaysItem;
    bool inUseTodaysItem = false;
    /// Recorded, or waiting for upload.
    int collectedToday = 0;
    int dayOfTheWeek = 0;
    int spawnCellIndex = 0;
};

} // namespace game
