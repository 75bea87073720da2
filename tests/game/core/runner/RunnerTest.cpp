/*
 * Drives a real run one engine step at a time. SetUp starts the game and waits out the opening
 * turn; after that every wait here goes through Step, which clears the road's own obstacles and
 * pickups from the runner's cell onward before the world advances. What Place creates is kept in
 * placed and not in the cells' lists, so the sweep spares it until Recover destroys it.
 */
#include "game/core/runner/RunnerTest.h"

#include "game/core/chaser/ChaserController.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/InputController.h"
#include "game/track/powerups/PowerupController.h"

namespace test {

using game::GameController;

void RunnerTest::SetUp() {
    Play("veteran; start");
    RunUntil([] { return !Runner().IsInitialRotation(); });
    Run(0.5f);
}

game::PlayerController& RunnerTest::Runner() {
    return *GameController::Runner();
}

void RunnerTest::Swipe(game::InputAction gesture) {
    game::InputController::InputEvent.Raise(gesture);
}

game::Obstacles& RunnerTest::Place(const std::string& name, float ahead, game::PlayerLane lane) {
    constexpr float PIVOT_HEIGHT = 1.7f;
    engine::Object& obstacle =
        engine::Template("templates/obstacles/" + name).Instantiate({game::LaneX(lane), PIVOT_HEIGHT, At().z + ahead});
    placed.emplace_back(obstacle);
    return *obstacle.Get<game::Obstacles>();
}

void RunnerTest::Step() {
    // Swept anew on every step, because cells that join the chain later bring their own obstacles.
    for (auto cell = Runner().currentCell; cell; cell = cell->GetNext()) {
        for (const auto& obstacle : cell->obstacleObject)
            obstacle->SetActive(false);
        for (const auto& pickup : cell->powerups)
            pickup->GetObject().SetActive(false);
    }
    // Written before the world steps, so this very step already moves at the held speed.
    if (speed > 0)
        Runner().playerSpeed = speed;
    engine::World::Current().Step();
}

void RunnerTest::Run(float seconds) {
    for (int steps = engine::RoundToInt(seconds / engine::Time::STEP); steps > 0; --steps)
        Step();
}

void RunnerTest::RunUntil(const std::function<bool()>& condition) {
    for (int steps = 0; !condition(); ++steps) {
        // 1800 steps are 30 s at 60 steps a second.
        if (steps > 30 * 60)
            throw std::runtime_error("waited in vain");
        Step();
    }
}

void RunnerTest::RunTo(float z) {
    RunUntil([z] { return At().z >= z || Runner().IsDyingOrDead(); });
}

void RunnerTest::Recover() {
    // The exchange empties placed first, so a second Recover finds nothing to destroy again.
    for (const auto& obstacle : std::exchange(placed, {}))
        obstacle->Destroy();
    Step();
    if (Runner().IsDyingOrDead())
        Runner().ReviveDone();
    if (Runner().CurrentLane() != game::PlayerLane::Middle)
        Swipe(At().x < 0 ? swipeRight : swipeLeft);
    RunUntil([] {
        return !Runner().isInvisible() && !GameController::GetInstance()->dadChaserController->IsChaserBehind();
    });
    // Lets a recovery of speed run out, which would override the speed that a test holds.
    Run(8);
}

} // namespace test
