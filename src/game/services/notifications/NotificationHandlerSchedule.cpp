/*
 * Builds reminders from text keys and hands them to the platform's reminder service, each with a
 * fire time counted from now. Both schedules go through Send, and both add the two extra reminders
 * when their stored flag is exactly 1. One spaces its reminders by days and hours, the other by
 * seconds and minutes. Neither cancels what was scheduled before; that takes a separate call to
 * ClearAllLocalNotification.
 */
#include "game/services/notifications/NotificationHandler.h"

#include "engine/base/Random.h"
#include "engine/saves/Preferences.h"
#include "game/ui/text/Localizer.h"
#include "platform/ReminderService.h"

namespace game {

using engine::TimeSpan;

namespace {

constexpr Color SMALL_ICON_COLOR{0, 0.6f, 1, 1};
constexpr int MESSAGES_PER_KIND = 3;
constexpr char LEVEL_IS_CLOSE_KEY[] = "CanSetSorrikNotification";
constexpr char CAN_UPGRADE_KEY[] = "CanSetSorrikUpgrade";

std::string TextOf(std::string_view key) {
    return Localizer::GetLocalizedValueForNotification(key);
}

// Both strings are taken by value and moved on, so the loop in SetLocalNotification can pass the
// same title each time and still keep it.
void Send(TimeSpan delay, std::string title, std::string text) {
    platform::Services::Reminders().Schedule({.title = std::move(title),
                                              .text = std::move(text),
                                              .smallIconColor = SMALL_ICON_COLOR,
                                              .fireTime = engine::WallClock::Now() + delay});
}

} // namespace

std::string NotificationHandler::GetNotificationMessage(NotificationType type) {
    const auto anyOf = [](std::string_view kind) {
        // The draw starts at 0 and the keys at 1, so a draw of 0 for DAILY gives
        // DAILY_NOTIFICATION_MESSAGE_1.
        return fmt::format("{}_NOTIFICATION_MESSAGE_{}", kind, 1 + engine::Random::Range(0, MESSAGES_PER_KIND));
    };
    switch (type) {
        case NotificationType::daily: return anyOf("DAILY");
        case NotificationType::midWeek: return anyOf("MIDWEEK");
        case NotificationType::Weekly: return anyOf("WEEKLY");
    }
    // Reached only by a value outside the enum, such as one cast from another number, which yields
    // an empty key.
    return {};
}

void NotificationHandler::SetLocalNotification() {
    const std::string title = TextOf(NOTIFICATION_TITLE);
    // The enum's own numbers serve as the delay: midWeek is 3, so its reminder fires three days
    // from now. Renumbering the enum would move the reminders.
    for (const auto type : {NotificationType::daily, NotificationType::midWeek, NotificationType::Weekly})
        Send(TimeSpan::FromDays(static_cast<int>(type)), title, TextOf(GetNotificationMessage(type)));
    if (engine::Preferences::GetInt(LEVEL_IS_CLOSE_KEY) == 1)
        Send(TimeSpan::FromHours(3), title, TextOf("CAN_SET_SORRIK_NOTIFICATION"));
    if (engine::Preferences::GetInt(CAN_UPGRADE_KEY) == 1)
        Send(TimeSpan::FromHours(3), title, TextOf("SORRIK_UPGRADE_NOTIFICATION"));
}

void NotificationHandler::TestNotification() {
    Send(TimeSpan::FromSeconds(30), NOTIFICATION_TITLE, TextOf(GetNotificationMessage(NotificationType::daily)));
    Send(TimeSpan::FromMinutes(1), NOTIFICATION_TITLE, GetNotificationMessage(NotificationType::midWeek));
    Send(TimeSpan::FromMinutes(2), NOTIFICATION_TITLE, GetNotificationMessage(NotificationType::Weekly));
    if (engine::Preferences::GetInt(LEVEL_IS_CLOSE_KEY) == 1)
        Send(TimeSpan::FromMinutes(3), NOTIFICATION_TITLE,
             "Your sorrik is about to level up! Come play now to upgrade and get Feathers");
    if (engine::Preferences::GetInt(CAN_UPGRADE_KEY) == 1)
        Send(TimeSpan::FromMinutes(3), NOTIFICATION_TITLE,
             "Your sorrik can be upgraded. Use feathers and coins now to increase your boosts!");
}

void NotificationHandler::ClearAllLocalNotification() {
    platform::Services::Reminders().CancelAll();
}

} // namespace game
