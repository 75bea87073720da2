#pragma once

#include "game/Engine.h"

namespace game {

class SegmentManager;

/// A trigger that tells the HUD which stretch of road the runner is entering.
class SegmentNameController : public Component {
public:
    /// As "id:name"; empty when the stretch has no name.
    std::string GetSegmentName() const;

private:
    void Bind(Binder& scene) override;
    void OnTriggerEnter(engine::Collider& other) override;

    int segmentId = 0;
    Ref<SegmentManager> segmentManager;
};

} // namespace game
