/*
 * Publishes two entries of the driver's state: the game's current state by name, and the figures
 * of the run in progress. Both readers start at the game controller and give null without one. The
 * initialiser of a static registers them, so nothing has to call this code to set it up.
 */
#include "drive/State.h"

#include "engine/base/EnumNames.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/road/TunnelState.h"

namespace drive {

namespace {

using engine::Json;

template <class Enum>
std::string NameOf(Enum value) {
    return std::string(engine::EnumName(value));
}

Json ReadGameState() {
    const auto hub = game::GameController::GetInstance();
    return hub ? Json(NameOf(hub->currentGameState)) : Json();
}

Json ReadRun() {
    const auto hub = game::GameController::GetInstance();
    if (!hub)
        return {};
    const game::PlayerController& runner = *hub->playerController;
    Json run = Json::Object();
    run.Set("distance", runner.DistanceTravelled());
    run.Set("score", game::ScoreManager::GetInstance()->totalScore());
    run.Set("coins", hub->run.currentCoins);
    run.Set("speed", runner.playerSpeed);
    run.Set("lane", NameOf(runner.CurrentLane()));
    run.Set("action", NameOf(runner.CurrentAction()));
    run.Set("city", NameOf(hub->currentRoadTheme));
    run.Set("tunnel", *game::TunnelState::isTunnel);
    return run;
}

// The `&&` stops at the first refusal: were "gameState" already taken, "run" would not be
// registered either.
const bool registered = RegisterState("gameState", ReadGameState) && RegisterState("run", ReadRun);

} // namespace

} // namespace drive
