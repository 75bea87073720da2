#pragma once

#include "game/services/analytics/AnalyticManager.h"

namespace game {

/// Reports to the design-event service, whose event id is an event's values joined by colons.
class GameAnalyticsManager : public Component {
public:
    static Ref<GameAnalyticsManager> GetInstance() { return engine::FindSingleton<GameAnalyticsManager>(); }

    static void RegisterWithParamDictionary(const AnalyticParameters& parameters);
    /// A design event alone, of up to five values.
    template <class... Values>
    static void RegisterWithParams(const Values&... values) {
        RegisterWithParamDictionary(AnalyticManager::Parameters(values...));
    }

private:
    void OnStart() override;
};

} // namespace game
