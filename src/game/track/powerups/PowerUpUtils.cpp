/*
 * Reads and raises the attribute levels in the player's profile and looks up what the next level
 * costs. The level methods go through one lookup that returns a reference into the profile, so an
 * increment changes the profile itself.
 */
#include "game/track/powerups/PowerUpUtils.h"

#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

namespace {

const SorrikUpgradeCostScriptableObject& Costs() {
    return ScriptableObjectLoader::Instance()->SorrikUpgradeCostData();
}

int& LevelOf(AttributeType attribute) {
    // The order must match AttributeType, whose value is the index. A value past the end throws,
    // and so does a negative one, which the cast turns into a huge index.
    static constexpr std::array LEVELS{&UserData::charmLevel, &UserData::enduranceLevel, &UserData::gripLevel,
                                       &UserData::focusLevel, &UserData::powerLevel,     &UserData::speedLevel};
    return UserDetail::Profile().*LEVELS.at(static_cast<std::size_t>(attribute));
}

} // namespace

int PowerUpUtils::GetPowerUpUpgradeLevel(AttributeType attribute) {
    return LevelOf(attribute);
}

void PowerUpUtils::UpdateLevel(AttributeType attribute) {
    ++LevelOf(attribute);
}

std::string PowerUpUtils::GetPowerUpName(AttributeType attribute) {
    return std::string(engine::EnumName(attribute));
}

void PowerUpUtils::UpdateAnalytics(AttributeType attribute) {
    // An unnamed value stops here, before LevelOf could throw. "Charm" is reported as
    // "charm_level".
    if (const std::string name = GetPowerUpName(attribute); !name.empty())
        AnalyticManager::Report(AnalyticParameterName::Powerup_Level, engine::ToLower(name) + "_level",
                                LevelOf(attribute));
}

std::optional<SorrikUpgradeCostData> PowerUpUtils::NextUpgradeCost(int level) {
    // The sum stops at the largest int, so an extreme level cannot overflow.
    return Costs().GetSorrikUpgradeCost(engine::SaturatingSum(level, 1));
}

bool PowerUpUtils::CanAffordUpgradeFrom(int level) {
    const auto cost = NextUpgradeCost(level);
    const UserData& profile = UserDetail::Profile();
    // An empty cost ends the test before it is read. Holding exactly the price is enough.
    return cost && profile.coinCount >= cost->Coins && profile.FeatherCount >= cost->Feather;
}

int PowerUpUtils::NextUpgradePrice(AttributeType attribute) {
    // Capped at the top level: with a maximum of 10, level 9 looks up 10, and level 10 looks up 10
    // again and not 11. A level without a row in the table throws at value().
    return Costs()
        .GetSorrikUpgradeCost(std::min(engine::SaturatingSum(LevelOf(attribute), 1), Costs().MaxAttributeLevel()))
        .value()
        .Coins;
}

} // namespace game
