#pragma once

#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/road/RoadController.h"

namespace game {

/// A run just past its opening, with a runner that nothing kills.
class PickupTest : public test::GameTest, public engine::Tracked {
protected:
    PickupTest() {
        LaunchAsReturningPlayer();
        Play("start");
        runner = GameController::Runner();
        runner->isImmortal = true;
        Play("wait 4");
    }

    /// Lets the pickups look at the runner once, while nothing moves.
    void Look() { PlayerEventHandler::RaiseEvent(PlayerEventType::stateChange, *runner); }
    void LookFrom(const Vec3& place) {
        const Vec3 before = runner->Position();
        runner->GetObject().SetPosition(place);
        Look();
        runner->GetObject().SetPosition(before);
    }
    RoadCell& CellAhead(int cells) const {
        Ref<RoadCell> cell = runner->currentCell;
        while (cells-- > 0)
            cell = cell->GetNext();
        return *cell;
    }

    Ref<PlayerController> runner;
};

} // namespace game
