/*
 * Registers the device for push messages once FirebaseInit is broadcast, stores the token that
 * comes back and releases the action that waits for it. That action is released by whichever comes
 * first: the token, a registration that throws, or the end of the timed wait. A message leaves its
 * body and title in shared globals, and an opened one also marks its analytics as pending and may
 * open a link.
 */
#include "game/services/notifications/NotificationHandler.h"

#include "engine/base/Strings.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "platform/PushService.h"
#include "platform/ShareService.h"

namespace game {

REGISTER_COMPONENT(NotificationHandler);

namespace {

constexpr float TOKEN_WAIT = 5;

// A missing key is logged and leaves `value` as it was.
void Take(const platform::PushMessage& message, const std::string& key, std::string& value) {
    if (const std::string* found = message.data.Find(key))
        value = *found;
    else
        Log::Print("A push message has no \"{}\"", key);
}

} // namespace

void NotificationHandler::OnCreate() {
    EventConstants::FirebaseInit.AddListener({this, &NotificationHandler::Register});
}

void NotificationHandler::Register() {
    try {
        platform::PushService& push = platform::Services::Push();
        // Both listeners are in place before Register is called, so an answer that comes at once
        // still finds them.
        push.onToken.AddIfAbsent({this, &NotificationHandler::OnToken});
        push.onMessage.AddIfAbsent({this, &NotificationHandler::OnMessageReceived});
        push.Register();
    } catch (const std::exception& error) {
        Log::PrintError("Firebase Generation Push key error{}", error.what());
        EnableFirebaseToken();
    }
}

void NotificationHandler::OnToken(const std::string& token) {
    Log::Print("Received the push token");
    engine::Preferences::SetString(GameVariables::PUSH_NOTIFICATION_TOKEN_KEY, token);
    EnableFirebaseToken();
}

void NotificationHandler::CheckFirebaseTokenInized(Action ready) {
    if (isFirebaseTokenInitilized)
        return ready();
    onCompleteFirebaseToken = std::move(ready);
    engine::CallAfter(TOKEN_WAIT, {this, &NotificationHandler::EnableFirebaseToken}, engine::Timeline::Real);
}

// The flag goes up before the action runs, so a CheckFirebaseTokenInized made from inside that
// action runs at once instead of waiting again.
void NotificationHandler::EnableFirebaseToken() {
    isFirebaseTokenInitilized = true;
    // Moved out before it runs, so one stored action cannot run twice when both the token and the
    // timer get here.
    std::exchange(onCompleteFirebaseToken, {})();
}

void NotificationHandler::OnMessageReceived(const platform::PushMessage& message) {
    Take(message, "body", *pushMessage);
    Take(message, "title", *pushType);
    if (message.opened) {
        isNotificationAnalyticsPending = true;
        const std::string* type = message.data.Find("notification_type");
        const std::string* url = message.data.Find("Url");
        // The link needs both entries and a type that passes ParseInt.
        if (type && url && engine::ParseInt(*type))
            platform::Services::Share().OpenUrl(*url);
    }
    Log::Print("Inside OnMessageReceived");
}

void NotificationHandler::SendAnalytics() {
    AnalyticManager::Report(AnalyticParameterName::Notification_Opened, AnalyticParameterName::Push, *pushType);
}

} // namespace game
