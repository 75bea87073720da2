/*
 * Keeps one network's partner entry and sets up its ad units with the unit ids in it.
 */
#include "game/services/ads/BaseAdSource.h"

#include "game/core/common/Log.h"

namespace game {

void BaseAdSource::OnAdConfigFetched(const AdConfigResponse& config) {
    const Adsource* partner = config.GetAdSource(GetAdSourceType());
    // A network that isn't listed leaves adsourceData as it was; while that is unset, Adopt
    // refuses every unit.
    if (!partner)
        return;
    adsourceData = *partner;
    Log::Print("Ad Source Initialized: {} Status: {}", engine::EnumName(partner->ad_partner_id),
               partner->ad_partner_status);
    SetTestDeviceIds(config.GetTestDevices());
    SetTestMode(partner->TestMode());
}

void BaseAdSource::SetTestMode(bool testing) {
    Log::Print("Ad Testing Mode : {}", testing);
}

BaseAdUnit* BaseAdSource::Adopt(std::unique_ptr<BaseAdUnit> unit) {
    const AdData* data = adsourceData ? adsourceData->GetAdData(unit->GetAdUnitType()) : nullptr;
    // The refused unit is destroyed on return, and the next GetAdUnit tries again.
    if (!data)
        return nullptr;
    unit->Initialize(data->android_id, data->apple_id);
    // The pointer survives growth of adUnits, as the vector holds the owners and not the units
    // themselves.
    return adUnits.emplace_back(std::move(unit)).get();
}

void BaseAdSource::OnDestroy() {
    // The list is emptied first, so no unit can be looked up while it is being disposed.
    for (const auto& unit : std::exchange(adUnits, {}))
        unit->Dispose();
    adsourceData.reset();
}

} // namespace game
