// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

/// Registers for push messages, and lets a login wait for the token.
class NotificationHandler : public Component {
public:
    static Ref<NotificationHandler> GetInstance() { return engine::FindSingleton<NotificationHandler>(); }

    /// Runs `ready` once the token is known, or after a few seconds without it.
    void CheckFirebaseTokenInized(Action ready);
    static inline Global<bool> isNotificationAnalyticsPending;
    static void SendAnalytics() {}

private:
    void OnCreate() override;
    void Register();
    void OnToken(const std::string& token);
    void StopWaiting();

    Event<> waiting;
    bool isFirebaseTokenInitilized = false;
};

} // namespace game
