#include "game/meta/daily/DailyTaskManager.h"

#include "engine/scene/Binder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskController.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/track/road/RoadCell.h"

namespace game {

REGISTER_COMPONENT(DailyTaskManager);

namespace {

constexpr Vec3 PARK_POSITION{0, 1000, 0};
constexpr Vec3 LIFT{0, 1.8f, 0};

/// Seconds that the runner takes to reach a cell that is being built.
int LookAheadTime() {
    constexpr float DISTANCE = 5 * 27;
    constexpr float LONGEST = 10;
    constexpr float FAST = 14;
    constexpr float LESS_WHEN_FAST = 2;
    const Ref<PlayerController> runner = GameController::Runner();
    const float speed = runner ? runner->playerSpeed : 0;
    const float seconds = speed > 0 ? DISTANCE / speed - (speed > FAST ? LESS_WHEN_FAST : 0) : LONGEST;
    return static_cast<int>(std::clamp(seconds, 0.0f, LONGEST));
}

} // namespace

void DailyTaskManager::Bind(Binder& scene) {
    scene.RequiredValue("dailyTaskPrefab", dailyTaskPrefab);
}

void DailyTaskManager::OnEnable() {
    GameController::OnPrepareRun.Add({this, &DailyTaskManager::OnPrepareRun});
}

void DailyTaskManager::OnDisable() {
    GameController::OnPrepareRun.Remove({this, &DailyTaskManager::OnPrepareRun});
}

void DailyTaskManager::OnPrepareRun() {
    // A cycle that is due starts now, so that this run's lamps count towards it.
    DailyTaskRewardData::GetTaskData();
    Init();
}

void DailyTaskManager::Init() {
    ResetDailyTask();
    const eAllLampTypes tier = DailyTaskRewardData::FirstUnfilledTier();
    _isDailyTaskComplete = tier == eAllLampTypes::None;
    if (_isDailyTaskComplete)
        return;
    _timeOffset = LookAheadTime();
    _nextItemSpawnTime = DailyTaskRewardData::GetNextLampSpawnTime(tier) - _timeOffset;
    PrepareLamp(tier);
    gates.Rearm();
}

void DailyTaskManager::PrepareLamp(eAllLampTypes tier) {
    if (_dailyTaskItem && tier == _spawnLampType)
        return;
    if (_dailyTaskItem)
        _dailyTaskItem->GetObject().Destroy();
    _spawnLampType = tier;
    const engine::Template& lamp = dailyTaskPrefab.at(static_cast<std::size_t>(tier));
    _dailyTaskItem = lamp.Instantiate(PARK_POSITION, engine::NO_ROTATION, &GetObject()).Get<DailyTaskController>();
}

bool DailyTaskManager::CanSpawn() {
    if (_isdailyTaskInUse || _isDailyTaskComplete)
        return false;
    gates.CountCell();
    return gates.TryNext();
}

void DailyTaskManager::AttachLampToCell(RoadCell& cell, const Vec3& position, int /*roadCellNumber*/) {
    if (_isDailyTaskComplete)
        return;
    _isdailyTaskInUse = true;
    _dailyTaskItem->GetObject().SetPosition(position + LIFT);
    _dailyTaskItem->Init();
    cell.DailyTask = true;
    _lastSpawnedCell = cell;
}

void DailyTaskManager::ResetDailyTask() {
    if (!std::exchange(_isdailyTaskInUse, false))
        return;
    _dailyTaskItem->Hide();
    _dailyTaskItem->GetObject().SetPosition(PARK_POSITION);
    GameController::GetInstance()->run.timeAfterDailyTaskSpawn = 0;
    if (_lastSpawnedCell)
        _lastSpawnedCell->DailyTask = false;
    _timeOffset = LookAheadTime();
}

void DailyTaskManager::OnDailyTaskCollected() {
    AudioManager::Play(&AudioManager::lampCollect);
    DailyTaskRewardData::UpdateLampCount(_spawnLampType);
    Init();
}

} // namespace game
