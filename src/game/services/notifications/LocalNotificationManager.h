#pragma once

#include "engine/dates/DateTime.h"
#include "game/Engine.h"

namespace game {

class AndroidLocalNotification;

enum class NotificationType { Daily, Midweek, Weekly, SorrikAttributeUpgrade, SorrikLevelUp };

struct Timings {
    int timeDays = 0, timeHour = 0, timeMin = 0, timeSec = 0;

    engine::TimeSpan Span() const {
        return engine::TimeSpan::FromSeconds(((timeDays * 24.0 + timeHour) * 60 + timeMin) * 60 + timeSec);
    }
};

/// One reminder, as the scene has it.
struct LocalNotificationData {
    /// That of its last scheduling.
    int id = 0;
    NotificationType notificatinType{};
    /// Text keys, of which one is drawn each time.
    std::vector<std::string> notificationText;
    Timings timings;
    bool isRepeat = false;
};

/// Has the reminders scheduled whenever the player leaves the game, and cancelled on their return.
class LocalNotificationManager : public Component {
public:
    static Ref<LocalNotificationManager> Instance() { return engine::FindSingleton<LocalNotificationManager>(); }

    /// Call after storing the settings' switch.
    void ToggleNotificationState();
    /// Whether the player can pay for the level after this one.
    static bool CanUpgradeSorrikAttribute(int attributeLevel);
    /// Whether the next level is close, after a run in this launch.
    static bool CanSorrikLevelUp();

    std::vector<LocalNotificationData> localNotificationData;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    int localNotificationToggleState = 1;
    Ref<AndroidLocalNotification> localNotificationService;
};

} // namespace game
