#pragma once

#include "game/Engine.h"
#include "game/core/runner/PlayerOutfit.h"
#include "game/track/collectibles/CarpetLook.h"

namespace engine {
class JsonFields;
}

namespace game {

/// The abilities of one outfit's carpet. The ride does not use them yet.
struct FlyingCarpet {
    PlayerOutfit::OutfitType carpetType = PlayerOutfit::OutfitType::Outfit_1;
    bool isDounleJump = false;
    bool isShield = false;
    bool isFastRunner = false;
    float fastRunnerSpeed = 0;
    int activeTime = 0;

    void Fields(engine::JsonFields& f);
};

struct FlyingCarpetTypeScriptableObject {
    std::vector<FlyingCarpet> flyingCarpets;

    std::optional<FlyingCarpet> GetFlyingCarpetDetail(PlayerOutfit::OutfitType outfit) const;
    void Fields(engine::JsonFields& f);
};

/// The carpet under the runner's feet. Between rides it hangs out of sight below the road.
class FlyingCarpetController : public Component {
public:
    void SetCarpetPosition(bool isActive);
    std::optional<FlyingCarpet> GetFlyingCarpetAttribute() const;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    static void ShieldTrails(int outfitId);

    float activeheight = 0.15f;
    float inactiveHight = -1;
    CarpetLook look;
    /// The carpet and its trail, shown only during a ride.
    Ref<Object> ride;
    FlyingCarpetTypeScriptableObject flyingCarpet;
};

} // namespace game
