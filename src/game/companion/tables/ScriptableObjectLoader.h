#pragma once

#include "game/Engine.h"
#include "game/companion/tables/SorrikTables.h"

namespace game {

/// Holds the one copy of the companion's tables, so that every reader sees the prices that remote configuration sets.
class ScriptableObjectLoader : public Component {
public:
    /// Never empty: without a loader in the scenes, one with empty tables is made.
    static Ref<ScriptableObjectLoader> Instance();

    const SorrikAttributeScriptableObject& SorrikAttributeData() const { return attributes; }
    const SorrikLevelScriptableObject& SorrikLevelData() const { return levels; }
    SorrikUpgradeCostScriptableObject& SorrikUpgradeCostData() { return upgradeCosts; }

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    SorrikAttributeScriptableObject attributes;
    SorrikLevelScriptableObject levels;
    SorrikUpgradeCostScriptableObject upgradeCosts;
};

} // namespace game
