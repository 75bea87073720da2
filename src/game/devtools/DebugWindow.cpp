/*
 * Copies live values of the run into text labels on every update. Each source is looked up afresh
 * and skipped when it is absent, so its label keeps the last text. Nothing is written back to the
 * game.
 */
#include "game/devtools/DebugWindow.h"

#include "engine/ui/Widgets.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskManager.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/RoadCell.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(DebugWindow);

void DebugWindow::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("DistanceCovered", DistanceCovered);
    scene.Field("time", time);
    scene.Field("speed", speed);
    scene.Field("powerUpSpawned", powerUpSpawned);
    scene.Field("coinsCollected", coinsCollected);
    scene.Field("ObstacleInCurrentTile", ObstacleInCurrentTile);
    scene.Field("lampSpawnTime", lampSpawnTime);
}

// The lookups are not kept between updates, because the runner and the managers may come and go
// while this window exists.
void DebugWindow::OnUpdate() {
    if (const auto runner = GameController::Runner()) {
        DistanceCovered->SetText(CountText(runner->DistanceTravelled()));
        speed->SetText(fmt::to_string(runner->playerSpeed));
        // Between cells there is nothing to count, and the previous number stays.
        if (runner->currentCell)
            ObstacleInCurrentTile->SetText(CountText(std::ssize(runner->currentCell->obstacleObject)));
    }
    if (const auto score = ScoreManager::GetInstance())
        time->SetText(CountText(score->time));
    if (const auto hub = GameController::GetInstance())
        coinsCollected->SetText(CountText(hub->run.currentCoins));
    if (const auto lamps = DailyTaskManager::GetInstance())
        lampSpawnTime->SetText(CountText(lamps->NextItemSpawnTime()));
    // The order is magnet, ride, coin multiplier, score booster, super jump: 2-0-1-0-3 means two
    // magnets, one multiplier and three super jumps.
    if (const auto pickups = PowerupsController::GetInstance())
        powerUpSpawned->SetText(fmt::format(
            "{}-{}-{}-{}-{}", pickups->GetCollectCount<PowerUp::Magnet>(),
            pickups->GetCollectCount<PowerUp::SorrikRide>(), pickups->GetCollectCount<PowerUp::CoinMultiplier>(),
            pickups->GetCollectCount<PowerUp::ScoreBooster>(), pickups->GetCollectCount<PowerUp::SuperJump>()));
}

} // namespace game
