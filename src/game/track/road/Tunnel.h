#pragma once

#include "game/Engine.h"

namespace engine {
class Billboard;
}

namespace game {

enum class TunnelPos { Middle, First, Last, Initial };

/// The haze in a tunnel's exit, which clears as the runner comes near.
class TunnelFogController : public Component {
private:
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    Ref<engine::Billboard> fogMat;
    float multiplier = 1;
};

/// One tile's length of tunnel. The first piece shows the entrance, and the last the exit.
class Tunnel : public Component {
public:
    TunnelPos GetTunnelPos() const { return tunnelPos; }
    void SetTunnelPos(TunnelPos pos);

private:
    void Bind(Binder& scene) override;
    void SetupComponents();

    TunnelPos tunnelPos = TunnelPos::Initial;
    Ref<Object> frontDirt, backDirt;
    Ref<TunnelFogController> fogController;
};

} // namespace game
