#pragma once

#include "engine/base/EnumNames.h"
#include "game/GameTest.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/obstacles/Obstacles.h"

namespace test {

/// Counts the broadcasts of one bus event.
class BusCounter : public engine::Tracked {
public:
    template <class BusEvent>
    explicit BusCounter(const BusEvent& event) {
        event.AddListener({this, [this](auto...) { ++count; }});
    }

    int count = 0;
};

/// A real run just past its opening, on a road that is swept clear of all but what the test puts there.
class RunnerTest : public GameTest {
protected:
    using Action = game::PlayerController::PlayerAction;
    using Result = game::PlayerController::PlayerCollisionResult;
    using enum game::InputAction;

    static constexpr float ROAD = 1.88f;
    static constexpr float CAR_ROOF = 3.2f;
    static constexpr float BUS_ROOF = 4.1f;

    void SetUp() override;

    static game::PlayerController& Runner();
    static engine::Vec3 At() { return Runner().Position(); }
    static void Swipe(game::InputAction gesture);

    /// An obstacle template, with its nose that far ahead of the runner.
    game::Obstacles& Place(const std::string& name, float ahead, game::PlayerLane lane = game::PlayerLane::Middle);
    void Step();
    void Run(float seconds);
    /// Fails the test after 30 s.
    void RunUntil(const std::function<bool()>& condition);
    /// Stops early at a death.
    void RunTo(float z);
    /// Takes away what was placed, and brings the runner back to the middle lane: alive, visible and unchased.
    void Recover();

    /// While it is positive, the runner is held at this speed.
    float speed = 0;

private:
    std::vector<engine::Ref<engine::Object>> placed;
};

} // namespace test
