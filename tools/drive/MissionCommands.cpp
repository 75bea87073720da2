// The missions and the daily lamp challenge.

#include "drive/Command.h"
#include "drive/State.h"
#include "engine/base/EnumNames.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskController.h"
#include "game/meta/daily/DailyTaskManager.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionsSet.h"

namespace drive {

namespace {

using engine::Json;
using Tasks = game::DailyTaskRewardData;

/// The road may wait some forty cells before it places a lamp.
constexpr float PATIENCE = 150;
// Seconds of play between two looks at the lamp count, and so also the grain in which patience is
// measured.
constexpr float BOT_TURN = 0.5f;

Json ReadMissions() {
    const auto manager = game::MissionManager::GetInstance();
    game::MissionsSet* set = manager ? manager->CurrentMission() : nullptr;
    // Without a manager or a current set the answer is still an object, with 0 for the set, so a
    // script can read the same field either way.
    if (!set)
        return Json::Object({{"set", 0}});
    Json missions = Json::Object({{"set", set->id}, {"done", set->TotalSubMissionsCompleted()}});
    for (game::Mission& task : set->subMissions) {
        // Each task gets a key made from its id, so task 2 is reported as "count2". Should several
        // tasks be skippable by ads, "adTask" holds the last of them.
        missions.Set(fmt::format("count{}", task.missionId), task.currentCount);
        if (task.GetObject()->SkipUsing == game::Mission::SkipBy::Ads)
            missions.Set("adTask", task.missionId);
    }
    return missions;
}

Json ReadLamps() {
    return Json::Object({{"total", Tasks::GetTotalLampCount()},
                         {"collecting", std::string(engine::EnumName(Tasks::FirstUnfilledTier()))},
                         {"unclaimed", std::string(engine::EnumName(Tasks::FirstUnclaimedTier()))},
                         {"streak", Tasks::Streak()}});
}

void Lamps(Call& call) {
    call.driver.GetWorld();
    Tasks::GetTaskData();
    // The tier is asked for again with each lamp, so that lamps left over when one tier fills up
    // go to the next. Fractions are cut off, and zero or less adds nothing.
    for (int left = static_cast<int>(call.Number("a number of lamps")); left > 0; --left)
        Tasks::UpdateLampCount(Tasks::FirstUnfilledTier());
}

/// The bot does not aim for lamps, so the lamp comes to it, at the height that the road gave it.
void Lamp(Call& call) {
    call.driver.GetWorld();
    const float patience = call.HasMore() ? call.Seconds() : PATIENCE;
    const int before = Tasks::GetTotalLampCount();
    // The total is compared before patience is, so a lamp collected in the last turn still counts.
    // With a patience of 1, turns begin at 0, 0.5 and 1, and the failure comes at 1.5.
    for (float played = 0; Tasks::GetTotalLampCount() == before; played += BOT_TURN) {
        if (played > patience || !IsShowing("Playing"))
            throw Failure("no lamp was collected in {} s", played);
        // The lamp is put one unit ahead of the runner and at the runner's x. This is repeated
        // each turn, as the runner may have changed lanes or passed it in the meantime.
        if (game::DailyTaskManager::GetInstance()->IsDailyTaskInUse()) {
            engine::Object& lamp = engine::FindComponent<game::DailyTaskController>()->GetObject();
            const engine::Vec3 runner = game::GameController::Runner()->Position();
            lamp.SetPosition({runner.x, lamp.Position().y, runner.z + 1});
        }
        call.driver.Execute(fmt::format("auto {}", BOT_TURN));
    }
}

const bool registered = RegisterState("missions", ReadMissions) && RegisterState("lamps", ReadLamps) &&
                        RegisterCommands({{"lamps", Lamps}, {"lamp", Lamp}});

} // namespace

} // namespace drive
