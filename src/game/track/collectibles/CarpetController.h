#pragma once

#include "game/track/collectibles/CarpetLook.h"
#include "game/track/collectibles/ICollectibleController.h"

namespace game {

/// The carpet on the road. Unlike the other collectibles it reports being missed.
class CarpetController : public ICollectibleController {
public:
    void Init(ICollectibleManager& owner) override;

private:
    void Bind(Binder& scene) override;
    void OnPassed() override;

    CarpetLook look;
    bool hasPowerupMissedByPlayer = false;
};

} // namespace game
