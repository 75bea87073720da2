/*
 * Finds what a product gives and changes those amounts in memory. Lookups go by
 * androidProductIndex but updates by master_iap_id, so the two numbers must not be mixed up.
 * Bundle contents are read at the active tier on each call, so the same index can give other
 * amounts once the tier changes.
 */
#include "game/shop/purchase/MasterIapScriptableObject.h"

#include "game/shop/vip/StoreData.h"

namespace game {

namespace {

// The result points into the list itself, so it must not be kept across a change to that list.
template <class Item>
const Item* FindProduct(const std::vector<Item>& list, int index) {
    const auto found = std::ranges::find(list, index, &Item::androidProductIndex);
    return found == list.end() ? nullptr : &*found;
}

void UpdateCount(std::vector<Pack>& packs, int masterIap, int count) {
    // A count of 0 is accepted. If an id occurs twice, the first pack alone changes.
    if (const auto pack = std::ranges::find(packs, masterIap, &Pack::master_iap_id); pack != packs.end() && count >= 0)
        pack->count = count;
}

} // namespace

const BaseIap* MasterIapScriptableObject::FindConsumable(int index) const {
    if (const IapBundle* bundle = FindProduct(masterIapList.iap_bundles, index))
        return bundle;
    for (const auto* packs :
         {&masterIapList.coinPacks, &masterIapList.featherPacks, &masterIapList.carpetPacks, &specialOffers})
        if (const Pack* pack = FindProduct(*packs, index))
            return pack;
    return nullptr;
}

std::pair<int, int> MasterIapScriptableObject::GetConsumableMasterIapId(int index) const {
    const BaseIap* entry = FindConsumable(index);
    // The second number counts coins only, so a feather or carpet pack gives its id and 0.
    return entry ? std::pair(entry->master_iap_id, GetGoods(index).coins) : std::pair(-1, -1);
}

Goods MasterIapScriptableObject::GetGoods(int index) const {
    if (const IapBundle* bundle = FindProduct(masterIapList.iap_bundles, index)) {
        // Each bundle needs an entry for the active tier, as at() throws without one.
        const ContentData& content = bundle->content_data.at(StoreData::ActiveTier());
        return {content.coins, content.feathers, content.headstart, content.carpets};
    }
    for (const auto* packs : {&masterIapList.coinPacks, &specialOffers})
        if (const Pack* pack = FindProduct(*packs, index))
            return {.coins = pack->count};
    if (const Pack* pack = FindProduct(masterIapList.featherPacks, index))
        return {.feathers = pack->count};
    if (const Pack* pack = FindProduct(masterIapList.carpetPacks, index))
        return {.carpets = pack->count};
    return {};
}

Goods MasterIapScriptableObject::GetExitingBundle(int index) const {
    const Goods goods = GetGoods(index);
    // Meant for bundles: at() throws for an index or tier that bundleXp does not hold.
    return {.coins = goods.coins, .headStarts = goods.headStarts, .xp = bundleXp.at(index).at(StoreData::ActiveTier())};
}

const Pack* MasterIapScriptableObject::NearestCoinPack(int coins) const {
    const std::vector<Pack>& packs = masterIapList.coinPacks;
    if (packs.size() < 2)
        return nullptr;
    // Widened to 64 bits first, so that the subtraction cannot overflow an int.
    const auto distance = [coins](const Pack& pack) { return std::abs(std::int64_t{pack.count} - coins); };
    // The earlier pack wins a tie. With packs of 100, 500 and 1000, a wish for 750 gives 500, and
    // so does a wish for 50, because the first pack is skipped.
    return &*std::ranges::min_element(packs.begin() + 1, packs.end(), {}, distance);
}

void MasterIapScriptableObject::UpdateCoinData(int masterIap, int count) {
    UpdateCount(masterIapList.coinPacks, masterIap, count);
}

void MasterIapScriptableObject::UpdateFeatherData(int masterIap, int count) {
    UpdateCount(masterIapList.featherPacks, masterIap, count);
}

void MasterIapScriptableObject::UpdateCarpetData(int masterIap, int count) {
    UpdateCount(masterIapList.carpetPacks, masterIap, count);
}

void MasterIapScriptableObject::UpdateIapBundleData(int masterIapId, const RemoteConfigIapBundleReward& reward) {
    const auto bundle = std::ranges::find(masterIapList.iap_bundles, masterIapId, &IapBundle::master_iap_id);
    if (bundle == masterIapList.iap_bundles.end())
        return;
    for (const int tier : reward.vipType) {
        const auto has = [tier](const std::vector<int>& list) { return tier < std::ssize(list) && list.at(tier) >= 0; };
        // A tier changes only if all four lists have a usable number for it, so a bundle never
        // mixes old and new amounts. The test for a negative tier must come first, as has() would
        // throw on one.
        if (tier < 0 || tier >= std::ssize(bundle->content_data) || !has(reward.coins) || !has(reward.headstart) ||
            !has(reward.feathers) || !has(reward.carpets))
            continue;
        ContentData& content = bundle->content_data.at(tier);
        content.coins = reward.coins.at(tier);
        content.headstart = reward.headstart.at(tier);
        content.feathers = reward.feathers.at(tier);
        content.carpets = reward.carpets.at(tier);
    }
}

} // namespace game
