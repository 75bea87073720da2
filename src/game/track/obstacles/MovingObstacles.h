#pragma once

#include "game/track/obstacles/Obstacles.h"

namespace game {

class Tunnel;

/// A vehicle that may drive on where its stop ray meets a tunnel.
class TunnelVehicle : public Obstacles {
    void Drive() override;
    virtual bool DrivesThrough(const Tunnel& tunnel) const = 0;
};

/// A car, which the runner can jump on.
class MovingJumpObstacles : public TunnelVehicle {
    void Bind(Binder& scene) override;
    bool DrivesThrough(const Tunnel& tunnel) const override;
};

class MovingMetroObstacle : public TunnelVehicle {
    bool DrivesThrough(const Tunnel& tunnel) const override;
};

} // namespace game
