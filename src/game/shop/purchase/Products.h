#pragma once

/// Product indices: the positions in settings/store_products.json.
namespace game::Products {

/// The bundles come first, from 0.
inline constexpr int BUNDLE_COUNT = 5;
inline constexpr int DOUBLE_COINS = 5;
inline constexpr int REMOVE_ADS = 6;
inline constexpr int RIYADH = 7;
inline constexpr int VIP_GOLD = 8;
inline constexpr int VIP_DIAMOND = 10;
/// The packs of coins, feathers and carpets follow it.
inline constexpr int SPECIAL_COIN_OFFER = 11;
inline constexpr int COUNT = 21;

constexpr bool IsBundle(int index) {
    return index >= 0 && index < BUNDLE_COUNT;
}
constexpr bool IsPermanent(int index) {
    return index >= DOUBLE_COINS && index <= RIYADH;
}
constexpr bool IsVip(int index) {
    return index >= VIP_GOLD && index <= VIP_DIAMOND;
}

} // namespace game::Products

/// The catalogue's ids. A permanent product is reported by its index instead, which is one less.
namespace game::MasterIapIds {

inline constexpr int DOUBLE_COINS = 6;
inline constexpr int REMOVE_ADS = 7;
inline constexpr int VIP_GOLD = 12;

constexpr int OfVipProduct(int index) {
    return VIP_GOLD + index - Products::VIP_GOLD;
}

} // namespace game::MasterIapIds
