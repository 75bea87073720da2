/*
 * Schedules reminders when the manager asks for it, and saves what they said under a preference
 * key. At the next launch, OnCreate compares the reminder that opened the game with those records
 * and fills the static fields that CallNotificationAnalytics reports. The ids returned by the
 * device link the two halves, and also let ClearNotifications cancel what was scheduled.
 */
#include "game/services/notifications/AndroidLocalNotification.h"

#include "engine/base/Random.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/NotificationHandler.h"
#include "game/ui/text/Localizer.h"
#include "platform/ReminderService.h"

namespace game {

REGISTER_COMPONENT(AndroidLocalNotification);

using engine::Preferences;
using platform::Services;

namespace {

// Written by HandleNotifications and read back by OnCreate in a later launch, so the two must
// agree on the key and on the fields of SavedNotification.
constexpr char SAVED_KEY[] = "SavedNotification";
constexpr char CHANNEL[] = "channel_id";
constexpr int HIGH_IMPORTANCE = 4;

bool CanUpgradeAnyAttribute() {
    const auto hub = GameController::GetInstance();
    // Without a controller or a played game there is nothing to announce, so the profile isn't
    // consulted.
    if (!hub || !hub->isGamePlayed)
        return false;
    const UserData& profile = UserDetail::Profile();
    const std::array levels{profile.charmLevel, profile.enduranceLevel, profile.gripLevel,
                            profile.focusLevel, profile.powerLevel,     profile.speedLevel};
    return std::ranges::any_of(levels, LocalNotificationManager::CanUpgradeSorrikAttribute);
}

// Decided when the reminders are scheduled, not when they fire: the profile's state at that moment
// settles the two Sorrik kinds, while the timed kinds always pass.
bool IsWorthSending(NotificationType kind) {
    switch (kind) {
        case NotificationType::Daily:
        case NotificationType::Midweek:
        case NotificationType::Weekly: return true;
        case NotificationType::SorrikAttributeUpgrade: return CanUpgradeAnyAttribute();
        case NotificationType::SorrikLevelUp: return LocalNotificationManager::CanSorrikLevelUp();
    }
    return false;
}

} // namespace

void SavedNotification::Fields(engine::JsonFields& f) {
    f("id", id)("Type", Type)("Text", Text);
}

void AndroidLocalNotification::OnCreate() {
    // Empty when the game wasn't opened from a reminder; the static fields then stay as they are.
    const auto opener = Services::Reminders().OpenedFrom();
    if (!opener)
        return;
    const auto saved = engine::ParseJson<std::vector<SavedNotification>>(Preferences::GetString(SAVED_KEY));
    // Saved text that can't be parsed counts as an empty list. The loop doesn't stop at a match,
    // so the last record with the id wins.
    for (const SavedNotification& record : saved.ValueOr({})) {
        if (record.id != opener->id)
            continue;
        // Sign-in may not have set the user id yet, so the stored one fills in; an id that is
        // already set is kept.
        if (GameVariables::UserId == 0)
            GameVariables::UserId = Preferences::GetInt(GameConstants::PreferenceKey::UserId);
        type = record.Type;
        messageText = record.Text;
        isNotificationAnalyticsPending = true;
    }
}

// Reads the type and text that OnCreate stored, so it makes sense only while
// isNotificationAnalyticsPending is set. It doesn't reset that flag itself.
void AndroidLocalNotification::CallNotificationAnalytics() {
    AnalyticManager::Report(AnalyticParameterName::Notification_Opened, AnalyticParameterName::Local, *type,
                            *messageText);
}

// Just logs the reminder that opened the game; the record for analytics is made in OnCreate.
void AndroidLocalNotification::Initialize() {
    if (const auto opener = Services::Reminders().OpenedFrom())
        Log::Print("{0}\nid: {1}\ntitle: {2}\nbody: {3}\nchannel: {4}\n{0}",
                   "+++++++++++++++++ App open via local notification ++++++++++++++++++++", opener->id, opener->title,
                   opener->text, opener->channel);
}

void AndroidLocalNotification::ClearNotifications() {
    // Uses the id that TriggerNotification last wrote into the entry, so an earlier id of the same
    // entry is no longer reached from here.
    for (const LocalNotificationData& entry : LocalNotificationManager::Instance()->localNotificationData)
        Services::Reminders().Cancel(entry.id);
}

void AndroidLocalNotification::CancelAllNotifications() {
    Services::Reminders().CancelAll();
}

void AndroidLocalNotification::HandleNotifications() {
    // Comes before the scheduling, because the reminders below name this channel.
    Services::Reminders().RegisterChannel({.id = CHANNEL,
                                           .name = "Default Channel",
                                           .description = "Generic notifications",
                                           .importance = HIGH_IMPORTANCE});
    for (LocalNotificationData& entry : LocalNotificationManager::Instance()->localNotificationData)
        if (!entry.notificationText.empty() && IsWorthSending(entry.notificatinType))
            TriggerNotification(entry);
    // Writes the whole list, including records from earlier pauses of this launch, and replaces
    // what a previous launch had saved.
    Preferences::SetString(SAVED_KEY, engine::ToJsonText(savedNotifications));
    // A game in the background may be ended without another step.
    Preferences::Save();
}

void AndroidLocalNotification::TriggerNotification(LocalNotificationData& entry) {
    // The text is picked at random once and kept in the reminder. The same span serves as delay
    // and interval: a repeating entry of one day fires after a day and then daily, while a single
    // one gets an empty interval.
    const platform::Reminder reminder{
        .title = Localizer::GetLocalizedValueForNotification(NotificationHandler::NOTIFICATION_TITLE),
        .text = Localizer::GetLocalizedValueForNotification(engine::Random::Pick(entry.notificationText)),
        .channel = CHANNEL,
        .smallIcon = "icon_0",
        .intentData = R"({"title": "Notification 1", "data": "200"})",
        .isBigText = true,
        .fireTime = engine::WallClock::Now() + entry.timings.Span(),
        .repeatInterval = entry.isRepeat ? entry.timings.Span() : engine::TimeSpan(),
    };
    // Kept in the manager's entry, which is why the entry is taken by non-const reference.
    entry.id = Services::Reminders().Schedule(reminder);
    // Saves the text from the reminder instead of picking again, so the report matches what the
    // player saw.
    savedNotifications.push_back({entry.id, std::string(engine::EnumName(entry.notificatinType)), reminder.text});
}

} // namespace game
