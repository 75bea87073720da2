/*
 * Posts a login form and logs the outcome, raising an event on success only. A caller that must
 * react to a failure gets no signal from here.
 */
#include "game/backend/modules/LoginHandler.h"

#include "game/core/common/Log.h"
#include "platform/DeviceService.h"

namespace game::example {

void LoginHandler::Login(int loginType, const std::string& userName) {
    const auto onSuccess = [](const LoginResponse& reply) {
        Log::Print("Success: {}", reply.infoMessage);
        OnLoginSuccess.Raise(reply);
    };
    const auto onFailure = [](const LoginResponse& reply) { Log::Print("Failed: {}", reply.infoMessage); };
    // Starts from bare Parameters and not from Identified(), as the login is what yields the
    // identity.
    const Parameters form = Parameters()
                                .Add("login_type", loginType)
                                .Add("device_token", platform::Services::Device().UniqueId())
                                .Add("user_name", userName)
                                .Method("user/login");
    RestApiManager::GetInstance()->CreateRequestPost<LoginResponse>(form, onSuccess, onFailure);
}

} // namespace game::example
