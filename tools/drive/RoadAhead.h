#pragma once

#include <vector>

namespace game {
class PlayerController;
}

namespace drive {

/// An obstacle, between the two places along the road where the runner will meet its ends.
struct Hazard {
    enum class Kind {
        Jump,
        Roll,
        /// Not to be touched: a car, or anything that drives.
        Wall,
        /// A wall from the road, but a way from above.
        Roof,
        Ramp,
    };

    Kind kind = Kind::Wall;
    int lane = 0;
    float near = 0;
    float far = 0;

    bool IsBarrier() const { return kind == Kind::Jump || kind == Kind::Roll; }
};

/// What stands on the road that is laid, nearest first.
std::vector<Hazard> ReadRoadAhead(const game::PlayerController& runner);

} // namespace drive
