#pragma once

#include "game/track/road/SegmentController.h"

namespace game {

/// Hands out the free points of a tile's spawn grid. Positions are relative to the cell.
class SegmentManager : public Component {
public:
    static constexpr int MAX_LANE_COUNT = SegmentController::LANES;
    static constexpr int MAX_SPAWN_POINTS_IN_SEGMENT_CONTROLLER = 27;
    static constexpr int MAX_SPAWN_POINTS_IN_ROADCHUNK = 27;
    static constexpr Vec3 NO_POINT = SegmentController::NO_POINT;

    Ref<SegmentController> GetSegmentController() const { return segmentController; }
    void ResetFreelane() { segmentController->IsinUse = false; }

    /// Takes the first free point and gives the place one row beyond it.
    Vec3 GetFreePosition() { return segmentController->GetFreeLane(); }
    /// The same for the whole first row, which it clears of obstacles.
    std::array<Vec3, MAX_LANE_COUNT> GetThreeSequentialPositions() {
        return segmentController->GetThreeConsequtiveLanes();
    }
    /// Fills the list with the free points, in ascending order.
    void GetAllFreeLanes(std::vector<int>& freeIndex) const;
    Vec3 GetCellIndexPosition(int index) const;

    std::vector<std::string> names;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<SegmentController> segmentController;
};

} // namespace game
