/*
 * Starts the analytics service and, once it proves available, broadcasts the event that lets
 * AnalyticManager begin sending.
 */
#include "game/services/analytics/FirebaseInitializer.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "platform/AnalyticsService.h"

namespace game {

REGISTER_COMPONENT(FirebaseInitializer);

void FirebaseInitializer::OnStart() {
    // A failed start is logged and goes no further, so the game carries on without analytics.
    try {
        platform::Services::Analytics().Start({this, &FirebaseInitializer::OnChecked});
    } catch (const std::exception& error) {
        Log::PrintError("Firebase Generation Push key error{}", error.what());
    }
}

void FirebaseInitializer::OnChecked(bool available) {
    // Without the broadcast, AnalyticManager keeps holding its events in the queue.
    if (!available) {
        Log::PrintError("Could not resolve all Firebase dependencies: {}", "Unavailable");
        return;
    }
    EventConstants::FirebaseInit.Broadcast();
    IsInitialized = true;
    Log::Print("[FirebaseInitializer] ::: Initialized");
}

} // namespace game
