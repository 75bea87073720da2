#pragma once

#include "game/Engine.h"

namespace game {

enum class IndependentObstacle { SpeedBump, TrafficSignal };

/// Times the obstacles that the road may place apart from its layouts. All times are whole seconds.
class ObstacleManager : public Component {
public:
    static constexpr int SPEED_BUMP_MIN_VALUE = 30;
    static constexpr int SPEED_BUMP_MAX_VALUE = 45;
    static constexpr int SIGNAL_MIN_VALUE = 20;
    static constexpr int SIGNAL_MAX_VALUE = 30;

    static Ref<ObstacleManager> GetInstance() { return engine::FindSingleton<ObstacleManager>(); }

    void Init();
    void ResetObstcleTime(IndependentObstacle kind);
    /// How long the runner takes to reach the cell that is being laid now.
    int GetTimeOffeset() const;
    bool CanSpawnObstacles(IndependentObstacle kind, int time) const;
    int SpeedBumpTime() const { return speedBump.nextSpawn - speedBump.offset; }
    int TrafficSignalTime() const { return trafficSignal.nextSpawn - trafficSignal.offset; }

    /// Whether the times allow for that offset.
    bool SpeedOffset = false;

private:
    struct Timer {
        int offset = 0;
        int nextSpawn = 0;
    };

    void OnCreate() override;

    Timer speedBump, trafficSignal;
};

} // namespace game
