/*
 * Reads the reminder entries from the scene and drives the device's notification service through
 * them. Going to the background schedules the reminders if the player's setting allows it, and
 * coming back cancels them. It also holds the profile checks that decide whether a Sorrik reminder
 * is worthwhile.
 */
#include "game/services/notifications/LocalNotificationManager.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Singleton.h"
#include "game/core/flow/GameController.h"
#include "game/services/notifications/AndroidLocalNotification.h"
#include "game/track/powerups/PowerUpUtils.h"

namespace game {

REGISTER_COMPONENT(LocalNotificationManager);

namespace {

constexpr int CLOSE_TO_LEVEL_PERCENT = 10;

} // namespace

void LocalNotificationManager::Bind(Binder& scene) {
    scene.Records("reminder", [this](Binder& record) {
        LocalNotificationData& entry = localNotificationData.emplace_back();
        // The kind must be given, since it decides whether the reminder is sent; the other values
        // may be left out.
        record.RequiredValue("notificatinType", entry.notificatinType);
        record.Value("notificationText", entry.notificationText);
        record.Value("timeDays", entry.timings.timeDays);
        record.Value("timeHour", entry.timings.timeHour);
        record.Value("timeMin", entry.timings.timeMin);
        record.Value("timeSec", entry.timings.timeSec);
        record.Value("isRepeat", entry.isRepeat);
    });
}

void LocalNotificationManager::OnCreate() {
    DestroyIfDuplicate(*this);
}

void LocalNotificationManager::OnStart() {
    ToggleNotificationState();
    // Stays empty if the object has no such component, and pausing then does nothing.
    localNotificationService = GetComponent<AndroidLocalNotification>();
    if (!localNotificationService)
        return;
    // Clears reminders left by an earlier launch, whose ids the freshly read entries don't hold.
    localNotificationService->CancelAllNotifications();
    localNotificationService->Initialize();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!localNotificationService)
        return;
    // The other branch covers the return to the game and also a pause with the setting turned off.
    if (paused && localNotificationToggleState == 1)
        localNotificationService->HandleNotifications();
    else
        localNotificationService->ClearNotifications();
}

void LocalNotificationManager::ToggleNotificationState() {
    // Reminders are on until a setting has been stored.
    localNotificationToggleState = engine::Preferences::GetInt(GameConstants::LOCALNOTIFICATIONSTATE, 1);
    // The call from OnStart comes before the service is found, so it just reads the setting; a
    // later call can cancel at once.
    if (localNotificationToggleState == 0 && localNotificationService)
        localNotificationService->ClearNotifications();
}

bool LocalNotificationManager::CanUpgradeSorrikAttribute(int attributeLevel) {
    return PowerUpUtils::CanAffordUpgradeFrom(attributeLevel);
}

bool LocalNotificationManager::CanSorrikLevelUp() {
    const auto hub = GameController::GetInstance();
    if (!hub || !hub->isGamePlayed)
        return false;
    const UserData& profile = UserDetail::Profile();
    // The sum saturates, so the highest possible level doesn't overflow; a level without data
    // gives an empty result and the answer is no.
    const auto next = ScriptableObjectLoader::Instance()->SorrikLevelData().GetSorrikLevelData(
        engine::SaturatingSum(profile.level, 1));
    // True when at most a tenth of the next level's Xp is missing. For 500 the margin is 50, so
    // 450 passes and 449 doesn't. Multiplying before dividing keeps the integer percentage from
    // becoming zero.
    return next && next->Xp - profile.xp <= next->Xp * CLOSE_TO_LEVEL_PERCENT / 100;
}

} // namespace game
