/*
 * Describes the ad setup that the backend sends: a response lists partners, and a partner lists
 * its ad units. Lookups go down the same way, first to a partner and then to its unit of a given
 * type, and either step can yield null.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

// A partner or unit that has not been filled in is `NONE`, the first value.
enum class AdSourceType { NONE, GOOGLE, APPODEAL, IRONSOURCE };
enum class AdUnitType { NONE, BANNER, INTERSTITIAL, REWARDED_ADS };
enum class AdMode { TEST, PRODUCTION };

/// One ad unit of a partner.
struct AdData {
    std::string android_id;
    std::string apple_id;
    AdUnitType unit_type{};
    std::string unit_key;

    void Fields(engine::JsonFields& f) {
        f("android_id", android_id)("apple_id", apple_id)("unit_type", unit_type)("unit_key", unit_key);
    }
};

/// One ad partner.
struct Adsource {
    AdSourceType ad_partner_id{};
    AdMode test_mode{};
    std::string ad_partner_name;
    bool ad_partner_status = false;
    std::string android_id;
    std::string apple_id;
    std::vector<AdData> data;

    // Whatever is not `PRODUCTION` counts as test, including the default, so a partner without a
    // stated mode runs in test mode.
    bool TestMode() const { return test_mode != AdMode::PRODUCTION; }
    /// Null when the partner has no such unit.
    const AdData* GetAdData(AdUnitType type) const;

    void Fields(engine::JsonFields& f) {
        f("ad_partner_id", ad_partner_id)("test_mode", test_mode)("ad_partner_name", ad_partner_name);
        f("ad_partner_status", ad_partner_status)("android_id", android_id)("apple_id", apple_id)("data", data);
    }
};

struct AdConfigResponse : ResponseMessage {
    std::vector<Adsource> ad_partner;
    std::vector<std::string> test_devices;

    // The first that fits, or null.
    const Adsource* GetAdSource(AdSourceType type) const;
    const Adsource* GetActiveAdSource() const;
    // Returns copies, units included, which may outlive this response, unlike the pointers above.
    std::vector<Adsource> GetAllActiveAdSources() const;
    const std::vector<std::string>& GetTestDevices() const { return test_devices; }

    void Fields(engine::JsonFields& f) { f("ad_partner", ad_partner)("test_devices", test_devices); }
};

} // namespace game
