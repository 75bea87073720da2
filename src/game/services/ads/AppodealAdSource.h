#pragma once

#include "game/services/ads/BaseAdSource.h"
#include "game/services/ads/MediatedAds.h"

namespace game {

/// The mediation service as an ad source, with the key that the backend's configuration gives.
class AppodealAdSource : public BaseAdSource, public MediatedAds {
public:
    AppodealAdSource() : MediatedAds(static_cast<Component&>(*this)) {}

    AdSourceType GetAdSourceType() const override { return AdSourceType::APPODEAL; }
    void OnAdConfigFetched(const AdConfigResponse& config) override;
    void SetTestMode(bool testing) override;

private:
    void OnUpdate() override { DeliverVideoResult(); }
};

} // namespace game
