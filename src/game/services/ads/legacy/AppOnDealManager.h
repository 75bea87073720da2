#pragma once

#include "game/services/ads/MediatedAds.h"

namespace game {

/// The manager of the profile's third network. It starts the mediation service with the key in the settings, so it
/// must not share a launch with `AppodealAdSource`.
class AppOnDealManager : public Component, public MediatedAds {
public:
    AppOnDealManager() : MediatedAds(static_cast<Component&>(*this)) {}

    void ShowInterstitialAd() override;

private:
    void OnStart() override;
    void OnUpdate() override { DeliverVideoResult(); }
};

} // namespace game
