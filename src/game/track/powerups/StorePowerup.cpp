/*
 * Answers from the player's profile and attribute levels how long a power-up lasts and whether it
 * is unlocked. It holds no state, so each call reads the current data.
 */
#include "game/track/powerups/StorePowerup.h"

#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/track/powerups/PowerUpUtils.h"

namespace game {

namespace {

// Shield, ShortInvisible and FlyingCarpet have no row here, so their duration comes out as 0. A
// new type needs a row to last longer with an attribute's level.
constexpr std::pair<PowerupType, AttributeType> GOVERNED_BY[] = {
    {PowerupType::CoinMagnet, AttributeType::Charm}, {PowerupType::FlyingSandal, AttributeType::Endurance},
    {PowerupType::DoubleCoins, AttributeType::Grip}, {PowerupType::ScoreBooster, AttributeType::Focus},
    {PowerupType::SuperJump, AttributeType::Power},  {PowerupType::Headstart, AttributeType::Speed},
};

} // namespace

int StorePowerup::GetPowerupDuration(PowerupType type) {
    const auto& table = ScriptableObjectLoader::Instance()->SorrikAttributeData();
    for (const auto& [governed, attribute] : GOVERNED_BY)
        if (governed == type)
            return table.GetAttributeLevelData(attribute, PowerUpUtils::GetPowerUpUpgradeLevel(attribute));
    return 0;
}

const Powerup* StorePowerup::GetPowerUpInfo(PowerupType type) {
    return UserDetail::Profile().FindPowerup(type);
}

bool StorePowerup::IsPowerupUnlocked(PowerupType type) {
    const Powerup* record = GetPowerUpInfo(type);
    // A missing record counts as locked, just like one at level 0.
    return type != PowerupType::NONE && record && record->level != 0;
}

} // namespace game
