/*
 * Shows the parts of a tunnel piece that fit its place in the row, and fades the last piece's fog
 * by the runner's distance. SetTunnelPos stores the place and switches the parts at once, while
 * the fog sets its own alpha on each update.
 */
#include "game/track/road/Tunnel.h"

#include "engine/render/Billboard.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

REGISTER_COMPONENT(TunnelFogController);
REGISTER_COMPONENT(Tunnel);

namespace {

constexpr float FOG_CLEAR_DISTANCE = 10;

} // namespace

void TunnelFogController::Bind(Binder& scene) {
    scene.Sibling(fogMat);
    scene.Value("multiplier", multiplier);
}

void TunnelFogController::OnUpdate() {
    const auto runner = GameController::Runner();
    if (!runner)
        return;
    // With a multiplier of 0.05, fog 20 units ahead gets (20 - 10) * 0.05 = 0.5 alpha. From 10
    // units on, and after the runner has passed, it is 0.
    const float beyond = std::max(GetObject().Position().z - runner->Position().z - FOG_CLEAR_DISTANCE, 0.0f);
    fogMat->color.a = std::clamp(beyond * multiplier, 0.0f, 1.0f);
}

void Tunnel::Bind(Binder& scene) {
    scene.Field("frontDirt", frontDirt);
    scene.Field("backDirt", backDirt);
    scene.Field("fogController", fogController);
}

void Tunnel::SetTunnelPos(TunnelPos pos) {
    tunnelPos = pos;
    SetupComponents();
}

void Tunnel::SetupComponents() {
    frontDirt->SetActive(tunnelPos == TunnelPos::First);
    backDirt->SetActive(tunnelPos == TunnelPos::Last);
    fogController->GetObject().SetActive(tunnelPos == TunnelPos::Last);
}

} // namespace game
