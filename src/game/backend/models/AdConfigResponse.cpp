/*
 * Searches the ad partners and their units in list order through one shared helper, so that where
 * several fit, the earlier entry wins.
 */
#include "game/backend/models/AdConfigResponse.h"

#include <algorithm>

namespace game {

namespace {

template <class Record, class Field>
const Record* FirstWith(const std::vector<Record>& records, Field Record::*field, Field value) {
    const auto found = std::ranges::find(records, value, field);
    // Points into the searched vector, so the result is valid only while the response lives and
    // its list is unchanged.
    return found != records.end() ? &*found : nullptr;
}

} // namespace

const AdData* Adsource::GetAdData(AdUnitType type) const {
    return FirstWith(data, &AdData::unit_type, type);
}

const Adsource* AdConfigResponse::GetAdSource(AdSourceType type) const {
    return FirstWith(ad_partner, &Adsource::ad_partner_id, type);
}

const Adsource* AdConfigResponse::GetActiveAdSource() const {
    return FirstWith(ad_partner, &Adsource::ad_partner_status, true);
}

std::vector<Adsource> AdConfigResponse::GetAllActiveAdSources() const {
    std::vector<Adsource> active;
    // Keeps the list's order and gives an empty vector when no partner is active.
    std::ranges::copy_if(ad_partner, std::back_inserter(active), &Adsource::ad_partner_status);
    return active;
}

} // namespace game
