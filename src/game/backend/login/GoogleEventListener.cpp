/*
 * Splits a native sign-in message at its commas and raises LoginCallback with the name and the id,
 * while errors and sign-outs are just logged.
 */
#include "game/backend/login/GoogleEventListener.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(GoogleEventListener);

namespace {
// Follows the order of the fields in the message, with FIELD_COUNT last.
enum Field { USER_ID, PROFILE_NAME, GIVEN_NAME, EMAIL, TOKEN, FIELD_COUNT };
}

void GoogleEventListener::OnMessageReceived(std::string_view message) {
    Log::Print("A native sign-in message has arrived");
    const std::vector<std::string> fields = engine::Split(message, ',');
    // "ERROR" splits into one field, fewer than 5, and so raises nothing.
    if (fields.size() >= FIELD_COUNT)
        LoginCallback.Raise(fields.at(PROFILE_NAME), fields.at(USER_ID));
}

void GoogleEventListener::OnSignInError() {
    Log::Print("OnSignInError : ");
}

void GoogleEventListener::OnSignOut(std::string_view message) {
    Log::Print("OnSignOut : {}", message);
}

} // namespace game
