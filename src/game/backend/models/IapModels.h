/*
 * Describes the purchase catalogue and the replies about purchases and offers. Entries build on
 * one another: `BaseIap` has what they share, `PricedIap` adds prices and a product id, and
 * bundles and pet food add their contents. Packs start from `BaseIap` again and bring price fields
 * of their own. `MasterIapList` gathers the kinds into one list each.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"
#include "game/shop/vip/VIPData.h"

namespace game {

struct ContentData {
    eVIPType vipType{};
    int coins = 0;
    int headstart = 0;
    int feathers = 0;
    int carpets = 0;
    int petfood = 0;

    void Fields(engine::JsonFields& f) {
        f("vipType", vipType)("coins", coins)("headstart", headstart)("feathers", feathers)("carpets", carpets);
        f("petfood", petfood);
    }
};

// Contents of a pet food purchase: it has `xp`, which `ContentData` lacks, but no VIP type,
// feathers or carpets.
struct ContentData3 {
    int coins = 0;
    int xp = 0;
    int headstart = 0;
    int petfood = 0;

    void Fields(engine::JsonFields& f) { f("coins", coins)("xp", xp)("headstart", headstart)("petfood", petfood); }
};

struct IapPurchaseResponse : ResponseMessage {
    int master_iap_id = 0;
    std::string iap_name;
    ContentData content_data;

    void Fields(engine::JsonFields& f) {
        f("master_iap_id", master_iap_id)("iap_name", iap_name)("content_data", content_data);
    }
};

/// An entry of the purchase catalogue. `icon` names a sprite, and only the shipped catalogue has it.
struct BaseIap {
    std::string iap_name;
    int master_iap_id = 0;
    int iap_type = 0;
    std::string iap_description;
    std::string iap_type_description;
    int androidProductIndex = 0;
    int iosProductIndex = 0;
    int iap_tier = 0;
    std::string icon;

    void Fields(engine::JsonFields& f) {
        f("iap_name", iap_name)("master_iap_id", master_iap_id)("iap_type", iap_type);
        f("iap_description", iap_description)("iap_type_description", iap_type_description);
        f("androidProductIndex", androidProductIndex)("iosProductIndex", iosProductIndex)("iap_tier", iap_tier);
        f("icon", icon);
    }
};

struct PricedIap : BaseIap {
    double price_doller = 0;
    int price_rupees = 0;
    int price_in_coins = 0;
    std::string product_id;

    // Hides the base method rather than overriding it, as `Fields` is not virtual. The call to
    // `BaseIap::Fields` is therefore needed, or the name, id and other shared fields would be left
    // out.
    void Fields(engine::JsonFields& f) {
        BaseIap::Fields(f);
        f("price_doller", price_doller)("price_rupees", price_rupees)("price_in_coins", price_in_coins);
        f("product_id", product_id);
    }
};

/// Its contents are indexed by VIP type.
struct IapBundle : PricedIap {
    // The VIP type with value 2 reads entry 2, so the list must have at least three entries for
    // it, in the order of the types.
    std::vector<ContentData> content_data;

    void Fields(engine::JsonFields& f) {
        PricedIap::Fields(f);
        f("content_data", content_data);
    }
};

struct IapPetFood : PricedIap {
    // A single set of contents, the same for each VIP type, where a bundle has a list under the
    // same key.
    ContentData3 content_data;

    void Fields(engine::JsonFields& f) {
        PricedIap::Fields(f);
        f("content_data", content_data);
    }
};

using IapPermanentPurchas = PricedIap;
using IapVipSubscription = PricedIap;

/// So many coins, feathers or carpets; the list that it is in tells which.
struct Pack : BaseIap {
    int count = 0;
    // These keys are spelled differently from `price_doller` and `price_rupees` in `PricedIap`, so
    // the two sets cannot stand in for each other.
    double priceDollar = 0;
    int priceRupees = 0;

    void Fields(engine::JsonFields& f) {
        BaseIap::Fields(f);
        f("count", count)("priceDollar", priceDollar)("priceRupees", priceRupees);
    }
};

struct MasterIapList {
    std::vector<IapBundle> iap_bundles;
    // Shares its element type with `iap_vip_subscription`, so the compiler will not notice if the
    // two lists are mixed up. The same goes for the three lists of packs.
    std::vector<IapPermanentPurchas> iap_permanent_purchases;
    std::vector<IapPetFood> iap_pet_foods;
    std::vector<IapVipSubscription> iap_vip_subscription;
    std::vector<Pack> featherPacks;
    std::vector<Pack> carpetPacks;
    std::vector<Pack> coinPacks;

    void Fields(engine::JsonFields& f) {
        f("iap_bundles", iap_bundles)("iap_permanent_purchases", iap_permanent_purchases);
        f("iap_pet_foods", iap_pet_foods)("iap_vip_subscription", iap_vip_subscription)("featherPacks", featherPacks);
        f("carpetPacks", carpetPacks)("coinPacks", coinPacks);
    }
};

// Wraps the catalogue in a reply, so that `MasterIapList` can also be used without the message
// part.
struct MasterIapResponse : ResponseMessage {
    MasterIapList master_iap_list;

    void Fields(engine::JsonFields& f) { f("master_iap_list", master_iap_list); }
};

struct MasterOfferDetail {
    std::string offer_name;
    // Both times stay text as received; nothing here parses them. `is_active` is likewise read as
    // a value of its own, not worked out from them.
    std::string start_time;
    std::string end_time;
    bool is_active = false;
    double discount = 0;

    void Fields(engine::JsonFields& f) {
        f("offer_name", offer_name)("start_time", start_time)("end_time", end_time)("is_active", is_active);
        f("discount", discount);
    }
};

// Carries one offer, not a list.
struct MasterOffer : ResponseMessage {
    MasterOfferDetail offer_data;

    void Fields(engine::JsonFields& f) { f("offer_data", offer_data); }
};

} // namespace game
