/*
 * Turns an event's parameters into a colon-joined id and sends it as a design event, leaving the
 * parameter names out.
 */
#include "game/services/analytics/GameAnalyticsManager.h"

#include "engine/scene/Binder.h"
#include "platform/AnalyticsService.h"

namespace game {

REGISTER_COMPONENT(GameAnalyticsManager);

void GameAnalyticsManager::OnStart() {
    platform::Services::Analytics().StartDesignEvents();
}

void GameAnalyticsManager::RegisterWithParamDictionary(const AnalyticParameters& parameters) {
    if (parameters.empty())
        return;
    std::string id;
    for (const auto& [name, value] : parameters)
        id += value + ':';
    // Values "a" and "b" give "a:b:", so the last colon goes.
    id.pop_back();
    platform::Services::Analytics().LogDesignEvent(id);
}

} // namespace game
