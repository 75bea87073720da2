#pragma once

#include "game/services/ads/BaseAdSource.h"

namespace game {

/// Lets the backend choose the ad network: hands the first configuration that it gets to every source in the scenes.
class BaseAdManager : public Component {
public:
    static inline Event<> OnAdsInitialised;

    /// Does nothing while signed out.
    void FetchAdsConfig();
    void OnAdConfigDataFetched(const AdConfigResponse& config);

    AdSourceType GetActiveAdSourceType() const;
    // All empty before a configuration.
    Ref<BaseAdSource> GetActiveAdSource() const { return GetAdSource(GetActiveAdSourceType()); }
    Ref<BaseAdSource> GetAdSource(AdSourceType type) const;
    template <class Source>
    Ref<Source> GetAdSource() const {
        for (const Ref<BaseAdSource>& source : adSources)
            if (IsAdConfigFetched && source.As<Source>())
                return source.As<Source>();
        return {};
    }

    bool IsAdConfigFetched = false;

protected:
    void OnCreate() override { adSources = engine::FindComponents<BaseAdSource>(); }

private:
    std::vector<Ref<BaseAdSource>> adSources;
    AdConfigResponse adConfigResponse;
};

} // namespace game
