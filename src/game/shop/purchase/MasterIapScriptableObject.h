#pragma once

#include "game/backend/models/IapModels.h"
#include "game/shop/purchase/PurchaseRecord.h"

namespace game {

/// New contents for one bundle. `vipType` lists the tiers to change; the other lists are indexed by tier.
struct RemoteConfigIapBundleReward {
    std::vector<int> vipType, coins, headstart, feathers, carpets;

    void Fields(engine::JsonFields& f) {
        f("vipType", vipType)("coins", coins)("headstart", headstart)("feathers", feathers)("carpets", carpets);
    }
};

/// The purchase catalogue: what each product gives, and how it is reported. Changes last for this launch only.
class MasterIapScriptableObject {
public:
    /// The master id and the amount of a consumable; -1 and -1 for an index that the catalogue does not hold.
    std::pair<int, int> GetConsumableMasterIapId(int index) const;
    /// What the shop gives for a consumable at the player's tier; nothing for any other index.
    Goods GetGoods(int index) const;
    /// A bundle as the bundle and store screens sell it: with experience, and without feathers and carpets.
    Goods GetExitingBundle(int index) const;
    /// The coin pack whose count is nearest, never the first. Null without at least two.
    const Pack* NearestCoinPack(int coins) const;

    // An unknown id, a negative number or a tier that a list is too short for changes nothing.
    void UpdateCoinData(int masterIap, int count);
    void UpdateFeatherData(int masterIap, int count);
    void UpdateCarpetData(int masterIap, int count);
    void UpdateIapBundleData(int masterIapId, const RemoteConfigIapBundleReward& reward);

    void Fields(engine::JsonFields& f) {
        f("masterIapList", masterIapList)("specialOffers", specialOffers)("bundleXp", bundleXp);
    }

    MasterIapList masterIapList;

private:
    const BaseIap* FindConsumable(int index) const;

    /// Coin packs that the shop does not list.
    std::vector<Pack> specialOffers;
    /// By product index, then by tier.
    std::vector<std::vector<int>> bundleXp;
};

} // namespace game
