/*
 * Passes requests for points on to the tile's SegmentController and resets its own state whenever
 * it is enabled.
 */
#include "game/track/road/SegmentManager.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(SegmentManager);

void SegmentManager::Bind(Binder& scene) {
    scene.Field("segmentController", segmentController);
}

void SegmentManager::OnEnable() {
    // Resets the grid's flag only; the points are freed by the grid's own OnEnable.
    ResetFreelane();
    names.clear();
}

void SegmentManager::GetAllFreeLanes(std::vector<int>& freeIndex) const {
    freeIndex.clear();
    segmentController->AddFreeLaneIndex(freeIndex);
}

Vec3 SegmentManager::GetCellIndexPosition(int index) const {
    if (index > MAX_SPAWN_POINTS_IN_ROADCHUNK)
        return NO_POINT;
    return segmentController->GetPosition(index % MAX_SPAWN_POINTS_IN_SEGMENT_CONTROLLER);
}

} // namespace game
