#pragma once

#include "game/Engine.h"

namespace game {

/// Places on a tile that suit a power-up.
class PowerupSpawnController : public Component {
public:
    /// One of them at random, relative to its parent.
    Vec3 GetPosition() const;

private:
    void Bind(Binder& scene) override;

    std::vector<Ref<Object>> spawnPosition;
};

} // namespace game
