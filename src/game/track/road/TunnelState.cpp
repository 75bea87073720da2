/*
 * Compares the runner's cell with the last known state on each update during play. Only a change
 * goes further, to set isTunnel and start or stop the sound.
 */
#include "game/track/road/TunnelState.h"

#include "engine/scene/Binder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/road/RoadController.h"

namespace game {

REGISTER_COMPONENT(TunnelState);

void TunnelState::OnUpdate() {
    const auto runner = GameController::Runner();
    if (!GameController::IsInState(GameState::Playing) || !runner || !runner->currentCell)
        return;

    const bool inside = RoadController::IsTunnel(runner->currentCell->type);
    const auto state = inside ? TunnelTraversalState::START : TunnelTraversalState::EXIT;
    // The exchange stores the new state and yields the old one. As the first is NONE, the first
    // check in play counts as a change, even outside a tunnel.
    if (std::exchange(currentTraversalState, state) == state)
        return;

    // Set before the audio check, so the flag is right without an audio manager too.
    isTunnel = inside;
    const auto audio = AudioManager::Instance();
    if (!audio)
        return;
    if (inside)
        audio->PlayInGameBgFlyingTunnel(audio->tunnelsound);
    else
        audio->StopInGameBgFlyingTunnel();
}

} // namespace game
