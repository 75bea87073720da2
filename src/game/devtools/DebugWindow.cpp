#include "game/devtools/DebugWindow.h"

#include "engine/ui/Widgets.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskManager.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/RoadCell.h"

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

void DebugWindow::OnUpdate() {
    if (const auto runner = GameController::Runner()) {
        DistanceCovered->SetNumber(runner->DistanceTravelled());
        speed->SetText(fmt::to_string(runner->playerSpeed));
        if (runner->currentCell)
            ObstacleInCurrentTile->SetNumber(std::ssize(runner->currentCell->obstacleObject));
    }
    if (const auto score = ScoreManager::GetInstance())
        time->SetNumber(score->time);
    if (const auto hub = GameController::GetInstance())
        coinsCollected->SetNumber(hub->run.currentCoins);
    if (const auto lamps = DailyTaskManager::GetInstance())
        lampSpawnTime->SetNumber(lamps->NextItemSpawnTime());
    if (const auto pickups = PowerupsController::GetInstance())
        powerUpSpawned->SetText(fmt::format(
            "{}-{}-{}-{}-{}", pickups->GetCollectCount<PowerUp::Magnet>(),
            pickups->GetCollectCount<PowerUp::SorrikRide>(), pickups->GetCollectCount<PowerUp::CoinMultiplier>(),
            pickups->GetCollectCount<PowerUp::ScoreBooster>(), pickups->GetCollectCount<PowerUp::SuperJump>()));
}

} // namespace game
