#pragma once

#include "game/Engine.h"

namespace game {

/// Watches whether the runner is in a tunnel, and runs the tunnel's sound loop meanwhile.
class TunnelState : public Component {
public:
    enum class TunnelTraversalState { NONE, START, UPDATE, EXIT };

    static inline Global<bool> isTunnel;

private:
    void OnStart() override { isTunnel = false; }
    void OnUpdate() override;

    TunnelTraversalState currentTraversalState = TunnelTraversalState::NONE;
};

} // namespace game
