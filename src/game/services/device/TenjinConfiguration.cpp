/*
 * Connects to the attribution service with the key from the analytics settings.
 */
#include "game/services/device/TenjinConfiguration.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/Settings.h"
#include "platform/AttributionService.h"

namespace game {

REGISTER_COMPONENT(TenjinConfiguration);

void TenjinConfiguration::TenjinConnect() {
    // Read at each attempt, so a change takes effect at the next start or return.
    if (TrackEvent)
        platform::Services::Attribution().Connect(LoadSettings<AnalyticSettings>().attributionApiKey);
}

void TenjinConfiguration::OnApplicationPause(bool paused) {
    if (!paused)
        TenjinConnect();
}

} // namespace game
