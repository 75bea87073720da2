#pragma once

#include "game/core/chaser/ChaserController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

/// Marks stretches of a road cell to jump, to roll under or to pass through, by fractions of the cell. An aid for
/// laying out tiles: the collisions of a run come from contacts.
class CellCollider : public Component {
public:
    using Result = PlayerController::PlayerCollisionResult;

    struct Zone {
        bool active = false;
        float start = 0;
        float end = 0;

        bool Contains(float progress) const { return active && start <= progress && progress <= end; }
    };
    struct Passage : Zone {
        float left = 0;
        float right = 0;
        /// Of the band along each side in which the runner grazes it.
        float edgeWidth = 0;
        bool hasStumbled = false;
    };
    /// For a tool that draws the zones. Markers have an icon, the outlines of passages none.
    struct GuideLine {
        Vec3 from, to;
        std::string_view icon;
    };

    Result getCollisionResult(const PlayerController& runner);
    Result getCollisionResult(const RoadCell& cell, float progress, ChaserController::ChaserAction action) const;
    std::vector<GuideLine> GuideLines() const;

    Zone jump, duck;
    float jumpSplat = 0;
    float jumpStumble = 0;
    bool canJumpOverDuck = false;
    Passage lean1, lean2;

private:
    void Bind(Binder& scene) override;
};

} // namespace game
