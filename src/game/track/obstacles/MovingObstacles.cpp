/*
 * Decides whether a vehicle whose stop ray hits something may go on, by the position of the tunnel
 * it finds there. Drive is the shared step, and each vehicle class supplies its own rule through
 * DrivesThrough.
 */
#include "game/track/obstacles/MovingObstacles.h"

#include "engine/scene/Binder.h"
#include "game/track/road/Tunnel.h"

namespace game {

REGISTER_COMPONENT(MovingJumpObstacles);
REGISTER_COMPONENT(MovingMetroObstacle);

void TunnelVehicle::Drive() {
    if (const auto hit = CastStopRay()) {
        const Ref<Object> parent = hit->collider->GetObject().Parent();
        const auto tunnel = parent ? parent->GetInChildren<Tunnel>() : nullptr;
        // A hit without a tunnel stops the vehicle. Once false, canMove stays so until the
        // obstacle is enabled again.
        canMove = tunnel && DrivesThrough(*tunnel);
    }
    Move();
}

void MovingJumpObstacles::Bind(Binder& scene) {
    Obstacles::Bind(scene);
    stopLayers = engine::LayerMask::Of({"ExtraGround", "TunnelEnd"});
}

bool MovingJumpObstacles::DrivesThrough(const Tunnel& tunnel) const {
    return tunnel.GetTunnelPos() == TunnelPos::Last;
}

bool MovingMetroObstacle::DrivesThrough(const Tunnel& tunnel) const {
    return tunnel.GetTunnelPos() != TunnelPos::First;
}

} // namespace game
