/*
 * Signs a guest in and moves the profile to and from the server, as the game's own code would.
 * Requests are answered while Settle steps the game, so each helper but StartUpload settles before
 * it returns.
 */
#include "game/backend/BackendTest.h"

#include "game/backend/modules/LoginModule.h"
#include "game/backend/rest/Identity.h"

namespace test {

using game::UserdetailResponse;
using game::UserDetailsModule;

void BackendTest::SignIn(const std::string& device) {
    // The handler has to be in place before the login is sent, because it stores the identity from
    // the reply.
    game::LoginModule::onLoginSuccess.Add(
        [](const game::LoginResponse& reply) { game::Identity::Set(reply.user_id, reply.access_token); });
    game::LoginModule::UserLogin(4, "", "", "", "", device);
    Settle();
}

void BackendTest::StartUpload() {
    // Handlers added earlier are dropped, so an upload is not counted by them too.
    UserDetailsModule::onUploadUserDataSuccess.Clear();
    UserDetailsModule::onUploadUserDataFailure.Clear();
    const auto onSuccess = [this](const UserdetailResponse& reply) {
        game::UserDetail::GetInstance()->SetUserDetail(reply);
        ++uploadsDone;
    };
    // The failure handler comes first and the success handler second.
    UserDetailsModule::UploadUserData({&owner, [this](const UserdetailResponse&) { ++uploadsFailed; }},
                                      {&owner, onSuccess});
}

void BackendTest::Upload() {
    StartUpload();
    Settle();
}

void BackendTest::Download() {
    UserDetailsModule::onUserDetailSuccess.Add(
        {game::UserDetail::GetInstance().Get(), &game::UserDetail::SetUserDetail});
    UserDetailsModule::GetUserDetails();
    Settle();
}

UserdetailResponse BackendTest::OnServer() {
    // The reply fills this during Settle and does not touch the profile. If none came, value()
    // throws and ends the test.
    std::optional<UserdetailResponse> detail;
    game::RestApiManager::GetInstance()->CreateRequestGet<UserdetailResponse>(
        game::Parameters::Identified().Method("user.getDetail"), {&owner, [&](const auto& reply) { detail = reply; }},
        {});
    Settle();
    return detail.value();
}

} // namespace test
