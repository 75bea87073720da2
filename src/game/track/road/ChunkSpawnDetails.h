#pragma once

#include <vector>

namespace engine {
class JsonFields;
}

namespace game {

/// What an obstacle asks of the runner. Layouts store the numbers.
enum class ObstacleCategory {
    None,
    Jump,
    Roll,
    RollOrJump,
    StaticBlocker,
    RampStaticBlocker,
    MovingJump,
    MovingBlocker,
    RampMovingBlocker,
    StaticMetro,
    StaticRampMetro,
    MovingMetro,
    RampMovingMetro,
};

/// In rows of the spawn grid.
enum class ObstacleLengthEnum { None, LengthOne, LengthTwo, LengthThree, LengthFour, LengthFive };

struct ObstacleSpawnDetail {
    /// The spawn point of the obstacle's first row.
    int index = 0;
    ObstacleCategory category = ObstacleCategory::None;
    ObstacleLengthEnum length = ObstacleLengthEnum::None;

    void Fields(engine::JsonFields& f);
};

/// A platform: the layout of one tile's obstacles.
struct ChunkSpawnDetails {
    std::vector<ObstacleSpawnDetail> obstacles;

    void Fields(engine::JsonFields& f);
};

} // namespace game
