/*
 * Starts the analytics service's design events when the component starts, then writes a log line
 * that doesn't depend on any result.
 */
#include "engine/scene/Binder.h"
#include "game/Engine.h"
#include "game/core/common/Log.h"
#include "platform/AnalyticsService.h"

namespace game {

/// Starts the design-event service.
class GAInitializer : public Component {
    void OnStart() override {
        platform::Services::Analytics().StartDesignEvents();
        Log::Print("GameAnalytic Initialized");
    }
};

REGISTER_COMPONENT(GAInitializer);

} // namespace game
