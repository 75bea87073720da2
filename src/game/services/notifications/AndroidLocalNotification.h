#pragma once

#include "game/Engine.h"
#include "game/services/notifications/ILocalNotificationService.h"

namespace engine {
class JsonFields;
}

namespace game {

struct LocalNotificationData;

/// What a scheduled reminder said, kept so that a launch from it can be reported.
struct SavedNotification {
    int id = 0;
    std::string Type, Text;

    void Fields(engine::JsonFields& f);
};

/// Schedules the manager's reminders with the device, and notes the one that opened the game.
class AndroidLocalNotification : public Component, public ILocalNotificationService {
public:
    static inline Global<bool> isNotificationAnalyticsPending;
    static inline Global<std::string> type, messageText;

    static void CallNotificationAnalytics();

    void Initialize() override;
    void ClearNotifications() override;
    void HandleNotifications() override;
    void CancelAllNotifications() override;

private:
    void OnCreate() override;
    void TriggerNotification(LocalNotificationData& entry);

    std::vector<SavedNotification> savedNotifications;
};

} // namespace game
