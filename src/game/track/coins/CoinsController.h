#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/Engine.h"
#include "game/track/coins/CoinController.h"
#include "game/track/pools/Pool.h"
#include "game/track/road/RoadCell.h"

#include <array>

namespace game {

class CoinSetController;

/// Lays coin sets where a new cell has room, takes them back, and plays the rising chime of a streak of coins.
class CoinsController : public Component {
public:
    enum class CoinType { Straight, Arc, Slant, Slant_Straight, None };

    struct Placement {
        /// The spawn point of the set's first coin.
        int point;
        CoinType type;

        bool operator==(const Placement&) const = default;
    };

    /// A set has been laid.
    static inline Event<> CoinControllerEvent;

    static Ref<CoinsController> GetInstance() { return engine::FindSingleton<CoinsController>(); }

    /// The sets, at most two, for a cell with these free spawn points in ascending order.
    static std::vector<Placement> SpawnCoinPosition(std::vector<int> freePoints);
    static void SetupCoinTemplate(CoinSetController& set);

    void AttachCoinsToCell(RoadCell& cell);
    /// A straight set on each point of the first three rows, whatever stands there.
    void AttachToAllCell(RoadCell& cell);
    void ReleaseCoins(RoadCell& cell);

    // Every kind of tile has the straight sets; only the first kind has them as its alternative too.
    IPool* GetPool(RoadCell::cellType) { return &pools.front().pool; }
    IPool* GetPoolAlternate(RoadCell::cellType type) { return type == RoadCell::cellType{} ? GetPool(type) : nullptr; }
    IPoolItem* FetchTile(RoadCell::cellType type) { return GetPool(type)->Fetch(); }
    IPoolItem* FetchTileAlternate(RoadCell::cellType type) {
        return GetPoolAlternate(type) ? FetchTile(type) : nullptr;
    }

private:
    struct SetPool {
        CoinType type;
        engine::Template tile;
        StaticModel_Pool pool;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void CreatePools();
    void Place(RoadCell& cell, Placement placement);
    void CoinEvent(CoinController::CoinValue, Vec3);
    void UpdateMethod();
    void IncreaseCoinValue() { isDoubled = true; }
    void DecreaseCoinValue() { isDoubled = false; }

    std::array<SetPool, 3> pools{{{CoinType::Straight}, {CoinType::Slant}, {CoinType::Slant_Straight}}};
    int poolInstanceCount = 5;
    Ref<engine::AudioSource> audioSource;
    engine::AudioClip audioCoin;
    bool isDoubled = false;
    /// Seconds until the chime drops back.
    float coinPitchReset = 0;
};

} // namespace game
