#pragma once

#include "game/Engine.h"
#include "game/backend/models/AdConfigResponse.h"
#include "game/services/ads/BaseAdUnit.h"

namespace game {

/// One ad network in the scene. It stays idle until the backend's configuration lists it as a partner.
class BaseAdSource : public Component {
public:
    virtual AdSourceType GetAdSourceType() const = 0;
    virtual void OnAdConfigFetched(const AdConfigResponse& config);
    virtual void SetTestDeviceIds(const std::vector<std::string>&) {}
    virtual void SetTestMode(bool testing);

    /// Made on first use. Null when the partner has no unit of that type.
    template <class Unit>
    Unit* GetAdUnit() {
        const auto found = Find<Unit>();
        return static_cast<Unit*>(found != adUnits.end() ? found->get() : Adopt(std::make_unique<Unit>()));
    }
    template <class Unit>
    void Show() {
        if (Unit* unit = GetAdUnit<Unit>())
            unit->ShowAds();
    }
    template <class Unit>
    void Close() {
        if (Unit* unit = GetAdUnit<Unit>())
            unit->DestroyAds();
    }
    template <class Unit>
    void RemoveAdUnit() {
        if (const auto found = Find<Unit>(); found != adUnits.end()) {
            (*found)->Dispose();
            adUnits.erase(found);
        }
    }

protected:
    void OnDestroy() override;

    std::optional<Adsource> adsourceData;

private:
    template <class Unit>
    auto Find() {
        return std::ranges::find_if(adUnits, [](const auto& unit) { return dynamic_cast<Unit*>(unit.get()); });
    }
    BaseAdUnit* Adopt(std::unique_ptr<BaseAdUnit> unit);

    std::vector<std::unique_ptr<BaseAdUnit>> adUnits;
};

} // namespace game
