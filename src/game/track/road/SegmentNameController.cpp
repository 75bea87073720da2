/*
 * Shows the segment's number and name on the HUD when something tagged Player enters its trigger.
 */
#include "game/track/road/SegmentNameController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/road/SegmentManager.h"

namespace game {

REGISTER_COMPONENT(SegmentNameController);

void SegmentNameController::Bind(Binder& scene) {
    scene.Value("segmentId", segmentId);
    scene.OptionalField("segmentManager", segmentManager);
}

void SegmentNameController::OnTriggerEnter(engine::Collider& other) {
    if (const auto hud = engine::FindSingleton<UIHandler>(); hud && other.Tag() == "Player")
        hud->PrintSegmentName(GetSegmentName());
}

std::string SegmentNameController::GetSegmentName() const {
    // An id beyond the list gives an empty text: with two names, id 2 is already too high.
    // SegmentManager empties the list when enabled, so this also holds until names are added.
    if (!segmentManager || segmentId >= std::ssize(segmentManager->names))
        return {};
    return fmt::format("{}:{}", segmentId, segmentManager->names.at(segmentId));
}

} // namespace game
