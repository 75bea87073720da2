#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/meta/daily/TaskData.h"
#include "game/track/collectibles/SpawnGates.h"

namespace game {

class DailyTaskController;
class RoadCell;

/// Puts the daily challenge's lamps on the road, one at a time.
class DailyTaskManager : public Component {
public:
    static Ref<DailyTaskManager> GetInstance() { return engine::FindSingleton<DailyTaskManager>(); }

    /// Ask once for each new road cell.
    bool CanSpawn();
    void AttachLampToCell(RoadCell& cell, const Vec3& position, int roadCellNumber);
    /// Takes the lamp off the road.
    void ResetDailyTask();
    void OnDailyTaskCollected();

    bool IsDailyTaskInUse() const { return _isdailyTaskInUse; }
    /// Seconds, for the debug overlay.
    int NextItemSpawnTime() const { return _nextItemSpawnTime - _timeOffset; }

private:
    void Bind(Binder& scene) override;
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnPrepareRun();
    void Init();
    void PrepareLamp(eAllLampTypes tier);

    /// By tier.
    std::vector<engine::Template> dailyTaskPrefab;
    Ref<DailyTaskController> _dailyTaskItem;
    /// The tier of `_dailyTaskItem`.
    eAllLampTypes _spawnLampType = eAllLampTypes::None;
    Ref<RoadCell> _lastSpawnedCell;
    /// They count from the start of the run or the last lamp collected, so a missed lamp uses one up.
    SpawnGates gates{{{150, 20}, {400, 40}, {650, 60}, {900, 100}}};
    bool _isdailyTaskInUse = false;
    bool _isDailyTaskComplete = false;
    int _nextItemSpawnTime = 0;
    int _timeOffset = 0;
};

} // namespace game
