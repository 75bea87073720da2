#pragma once

namespace game {

/// How one kind of device schedules the reminders.
class ILocalNotificationService {
public:
    virtual void Initialize() = 0;
    /// Cancels those that were scheduled last.
    virtual void ClearNotifications() = 0;
    virtual void HandleNotifications() = 0;
    virtual void CancelAllNotifications() = 0;

protected:
    ~ILocalNotificationService() = default;
};

/// No reminders are scheduled there.
class IOSLocalNotification final : public ILocalNotificationService {
public:
    void Initialize() override {}
    void ClearNotifications() override {}
    void HandleNotifications() override {}
    void CancelAllNotifications() override {}
};

} // namespace game
