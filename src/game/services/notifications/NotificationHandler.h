#pragma once

#include "game/Engine.h"

namespace platform {
struct PushMessage;
}

namespace game {

/// Registers for push messages, lets a login wait for the token, and acts on a message that the player has opened.
class NotificationHandler : public Component {
public:
    /// In days.
    enum class NotificationType { daily = 1, midWeek = 3, Weekly = 7 };

    static constexpr char NOTIFICATION_TITLE[] = "NOTIFICATION_TITLE";

    /// The token is known, or the wait for it is over.
    static inline Global<bool> isFirebaseTokenInitilized;
    static inline Global<bool> isNotificationAnalyticsPending;
    /// The body and the title of the last message.
    static inline Global<std::string> pushMessage, pushType;

    static Ref<NotificationHandler> GetInstance() { return engine::FindSingleton<NotificationHandler>(); }

    /// Runs `ready` once the token is known, or after a few seconds without it. A later call takes its place.
    void CheckFirebaseTokenInized(Action ready);
    static void SendAnalytics();

    // A fixed schedule, for trying the device's reminders. The game's own are `LocalNotificationManager`'s.
    static void SetLocalNotification();
    static void TestNotification();
    static void ClearAllLocalNotification();
    /// A text key.
    static std::string GetNotificationMessage(NotificationType type);

private:
    void OnCreate() override;
    void Register();
    void OnToken(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    void EnableFirebaseToken();

    Action onCompleteFirebaseToken;
};

} // namespace game
