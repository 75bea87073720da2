#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/track/collectibles/SpawnGates.h"
#include "game/track/powerups/PowerupController.h"
#include "game/track/powerups/PowerupWeights.h"

namespace game {

class RoadCell;

/// Owns one pickup of each kind: decides when one goes on the road and which, and announces those collected.
class PowerupsController : public Component {
public:
    using PowerupType = game::PowerupType;

    /// A power-up has been collected: its type, where it stood, and its value.
    static inline Event<PowerupType, Vec3, float> PowerupEvent;

    static Ref<PowerupsController> GetInstance() { return engine::FindSingleton<PowerupsController>(); }

    /// Ask once for each new cell: the call counts the distance.
    bool CanSpawnPowerup();
    /// Takes a pickup out of the draw. May be empty.
    Ref<PowerupController> GetPowerupTypeToSpawn();
    void AttachPowerUpToCell(RoadCell& cell, PowerupController& pickup);
    /// The Sorrik's drop: a power-up in every lane, or a coin bag in place of one.
    void AttachThreeSequentialPowerupToCell(RoadCell& cell);
    /// The magnet that the power-up tutorial asks the player to jump for, on the middle lane of its tile.
    void AttachTutorialPowerUp(RoadCell& cell);
    /// Brings that magnet across to `x`, into the lane of the runner whom the tutorial asks to jump for it.
    void MoveTutorialPowerUpAcross(float x);
    /// Takes back what the runner has left on a passed cell.
    void ReleasePowerUps(RoadCell& cell);

    void PowerUpCollected(PowerupController& pickup, Vec3 worldPos, float value);
    /// On the road, to be collected.
    bool IsActive(const PowerupController& pickup) const { return pickup.InUse && IsInPlay(pickup); }
    Ref<PowerupController> GetPowerUp(PowerupType type) const;

    /// The effect of that type has ended. Does nothing for a type without a pickup.
    void OnPowerupExit(PowerupType type);
    template <class Kind>
    void OnPowerupExit() {
        if (const Stock* stock = StockOf<Kind>())
            OnPowerupExit(stock->pickup->powerupType);
    }

    /// How often that kind has been placed in this run.
    template <class Kind>
    int GetCollectCount() const {
        const Stock* stock = StockOf<Kind>();
        return stock ? stock->placements : 0;
    }

    /// Chooses the gift of the next revive. Empty when all the pickups are on the road.
    Ref<PowerupController> GiveChosenPowerUp();
    PowerupType GiveChosenPowerUpType();
    /// Grants the gift that was chosen last.
    void GivePowerUp();
    int GetActiveCount() const;

    void Reset();
    /// Counts the distance to the next power-up from here.
    void ResetProbabilityFactors() { gates.Rearm(); }

private:
    struct Stock {
        Ref<PowerupController> pickup;
        int placements = 0;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override { CreatePowerupInstance(); }

    void CreatePowerupInstance();
    void InitPowerUpData();
    static void SpawnCoinBag(RoadCell& cell, const Vec3& position);

    template <class Kind>
    const Stock* StockOf() const {
        const auto found = std::ranges::find_if(powerUps, [](const Stock& stock) { return !!stock.pickup.As<Kind>(); });
        return found != powerUps.end() ? &*found : nullptr;
    }

    bool IsInPlay(const PowerupController& pickup) const;
    void PlacePowerUp(PowerupController& pickup, RoadCell& cell, const Vec3& point);
    void ResetPowerUp(PowerupController& pickup);
    Ref<PowerupController> ChooseRandomPowerUp() const;

    std::vector<engine::Template> templates;
    PowerUpPdScriptableObject powerUpProbDistribution;
    float powerupPosHeight = 3;

    std::vector<Stock> powerUps;
    SpawnGates gates;
    PowerupWeights weights;
    /// Chosen or placed, and not yet given back.
    std::vector<PowerupType> activePowerUps;
    Ref<PowerupController> chosenPowerUpForRevive;
};

} // namespace game
