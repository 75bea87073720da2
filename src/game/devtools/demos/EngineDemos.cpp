// Components that try routines and rays, for the buttons of the demo scene.

#include "engine/dates/DateTime.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Binder.h"
#include "game/Engine.h"
#include "game/core/common/Log.h"

namespace game {

class Demo : public Component {
    void Bind(Binder& scene) override { scene.Operation("Test", {this, &Demo::Test}); }

    void Test() {
        Log::Print("Hello world and this is his age");
        StartRoutine(Tick());
    }

    Routine Tick() {
        while (true) {
            Log::Print("[DebugScript] ::: {}", engine::WallClock::Now().Format());
            co_await engine::Seconds(1);
        }
    }
};

/// Logs what stands just ahead of its object.
class PlayerCollisionChecker : public Component {
    static constexpr float REACH = 4;

    void Bind(Binder& scene) override {
        scene.Operation("CheckNearestCollisionPoint", {this, &PlayerCollisionChecker::CheckNearestCollisionPoint});
    }

    void CheckNearestCollisionPoint() {
        if (const auto hit = engine::Raycast(GetObject().Position(), engine::FORWARD, REACH))
            Log::Print("Hit {}", hit->collider->GetObject().Name());
    }
};

REGISTER_COMPONENT(Demo);
REGISTER_COMPONENT(PlayerCollisionChecker);

} // namespace game
