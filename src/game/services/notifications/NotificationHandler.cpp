#include "game/services/notifications/NotificationHandler.h"

#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Delay.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/EventConstants.h"
#include "platform/PushService.h"

namespace game {

REGISTER_COMPONENT(NotificationHandler);

namespace {

constexpr float TOKEN_WAIT = 5;

} // namespace

void NotificationHandler::OnCreate() {
    EventConstants::FirebaseInit.AddListener({this, &NotificationHandler::Register});
}

void NotificationHandler::Register() {
    platform::Services::Push().onToken.Add({this, &NotificationHandler::OnToken});
    platform::Services::Push().Register();
}

void NotificationHandler::OnToken(const std::string& token) {
    engine::Preferences::SetString(GameVariables::PUSH_NOTIFICATION_TOKEN_KEY, token);
    StopWaiting();
}

void NotificationHandler::CheckFirebaseTokenInized(Action ready) {
    if (isFirebaseTokenInitilized)
        return ready();
    waiting.Add(std::move(ready));
    engine::CallAfter(TOKEN_WAIT, {this, &NotificationHandler::StopWaiting}, engine::Timeline::Real);
}

void NotificationHandler::StopWaiting() {
    isFirebaseTokenInitilized = true;
    waiting.RaiseAndClear();
}

} // namespace game
