// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class RoadCell;

/// Puts the daily task's lamps on the road.
class DailyTaskManager : public Component {
public:
    static Ref<DailyTaskManager> GetInstance() { return engine::FindSingleton<DailyTaskManager>(); }

    bool CanSpawn() { return false; }
    void AttachLampToCell(RoadCell& /*cell*/, const Vec3& /*position*/, int /*roadCellNumber*/) {}
    void ResetDailyTask() {}
};

} // namespace game
