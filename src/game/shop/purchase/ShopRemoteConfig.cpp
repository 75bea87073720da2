/*
 * Overrides the shop's built-in rewards and the booster upgrade costs with values from the remote
 * configuration. ApplyOnceFetched waits for the fetch and hands the JSON text to Apply, which
 * changes the purchase controller's catalogue in place, list by list. Purchases recorded earlier
 * keep the goods they were saved with.
 */
#include "game/shop/purchase/ShopRemoteConfig.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/RcConstant.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/Log.h"
#include "game/shop/purchase/PurchaseController.h"

namespace game {

REGISTER_COMPONENT(ShopRemoteConfig);

namespace {

struct RemoteConfigShopRewardPack {
    int master_iap_id = 0;
    // Stays -1 when the entry has no count, and is passed to the catalogue like that.
    int count = -1;

    void Fields(engine::JsonFields& f) { f("master_iap_id", master_iap_id)("count", count); }
};

struct RemoteConfigIapBundleData {
    int master_iap_id = 0;
    RemoteConfigIapBundleReward rewards;

    void Fields(engine::JsonFields& f) { f("master_iap_id", master_iap_id)("rewards", rewards); }
};

struct RemoteConfigBoosterData {
    int level = 0;
    // Tells a missing price from a free level: -1 is skipped by Apply, while 0 is applied.
    int coins = -1;

    void Fields(engine::JsonFields& f) { f("level", level)("coins", coins); }
};

// One bad entry costs only itself: it is logged and left out, and the others still apply.
template <class Entry>
std::vector<Entry> Entries(const engine::Json& rewards, std::string_view list) {
    std::vector<Entry> entries;
    for (const engine::Json& item : rewards[list].Items()) {
        if (const auto entry = engine::FromJson<Entry>(item))
            entries.push_back(*entry);
        else
            Log::PrintWarning("Skipping an entry of the shop's \"{}\": {}", list, entry.Error());
    }
    return entries;
}

} // namespace

Routine ShopRemoteConfig::ApplyOnceFetched() {
    co_await engine::Until(RemoteConfigInit::IsFetchComplete);
    Apply(RemoteConfigInit::GetData(RcConstant::ShopReward).StringValue);
}

void ShopRemoteConfig::Apply(std::string_view shopRewards) {
    if (shopRewards.empty())
        return;
    // Parsed before anything is changed, so malformed text leaves all built-in values in place.
    const auto rewards = engine::Json::Parse(shopRewards);
    if (!rewards)
        return Log::PrintWarning("The shop's remote rewards are malformed: {}", rewards.Error());

    MasterIapScriptableObject& catalogue = PurchaseController::Catalogue();
    for (const auto& pack : Entries<RemoteConfigShopRewardPack>(*rewards, "carpetPacks"))
        catalogue.UpdateCarpetData(pack.master_iap_id, pack.count);
    for (const auto& pack : Entries<RemoteConfigShopRewardPack>(*rewards, "coinPacks"))
        catalogue.UpdateCoinData(pack.master_iap_id, pack.count);
    for (const auto& pack : Entries<RemoteConfigShopRewardPack>(*rewards, "featherPacks"))
        catalogue.UpdateFeatherData(pack.master_iap_id, pack.count);
    for (const auto& bundle : Entries<RemoteConfigIapBundleData>(*rewards, "iapBundles"))
        catalogue.UpdateIapBundleData(bundle.master_iap_id, bundle.rewards);
    for (const auto& booster : Entries<RemoteConfigBoosterData>(*rewards, "boosters"))
        if (booster.coins >= 0)
            ScriptableObjectLoader::Instance()->SorrikUpgradeCostData().UpdateLevelData(booster.level, booster.coins);
}

} // namespace game
