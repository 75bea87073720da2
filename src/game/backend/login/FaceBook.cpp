/*
 * Wraps the platform's social service in static calls for start-up, login, queries and the user's
 * profile. Init has to succeed before the other calls are of use. A successful LogIn starts
 * GetUserInfoCall, whose reply fills the shared userInfo and sets IsReady. GetUserInfo then hands
 * out that stored copy without asking the network.
 */
#include "game/backend/login/FaceBook.h"

#include "engine/storage/JsonValue.h"
#include "game/core/common/Log.h"
#include "platform/SocialService.h"

namespace game::TovelTool {

namespace {

constexpr char LOG[] = "TovelTool(FACEBOOK): ";

platform::SocialService& Social() {
    return platform::Services::Social();
}

void Note(std::string_view line) {
    Log::Print("{}{}", LOG, line);
}

} // namespace

// The values are matched to the members of UserInfo by position, and as all are strings, a swapped
// pair would still compile. An unreadable reply gives empty fields, so IsLoggedIn is false.
FaceBook::UserInfo FaceBook::UserInfo::FromReply(std::string_view text) {
    const engine::Json json = engine::Json::Parse(text).ValueOr({});
    const auto field = [&](const char* name) { return json[name].AsText().value_or(""); };
    return {field("name"), field("first_name"), field("middle_name"), field("last_name"),
            field("id"),   field("email"),      field("birthday"),    field("gender")};
}

void FaceBook::Init(Action onSuccess, Action onFailure) {
    // Serves both paths below, and checks the state again because Initialize may have ended
    // without success. If the service is already up, the callbacks run before Init returns.
    const auto finish = Action::Unowned([onSuccess, onFailure] {
        if (!Social().IsInitialized()) {
            Log::PrintError("{}Error in initialization.", LOG);
            return onFailure();
        }
        Social().ActivateApp();
        onSuccess();
    });
    if (Social().IsInitialized())
        finish();
    else
        Social().Initialize(finish, {});
}

void FaceBook::LogIn(std::vector<std::string> permissions, Action onSuccess, Action onFailure) {
    if (permissions.empty())
        permissions = {"public_profile", "email", "user_birthday", "user_gender"};
    Social().LogIn(permissions, Callback<const std::string&>::Unowned([onSuccess, onFailure](const std::string& error) {
                       // The service may report no error and still have no session, so both are
                       // checked.
                       if (!error.empty() || !Social().IsLoggedIn()) {
                           Note("Failed log in");
                           return onFailure();
                       }
                       Note("Logged in");
                       // onSuccess does not wait for this reply, so a caller that needs the
                       // profile must still look at IsReady.
                       GetUserInfoCall();
                       onSuccess();
                   }));
}

void FaceBook::LogOut() {
    if (Social().IsInitialized())
        Social().LogOut();
}

void FaceBook::APIQuerry(std::string_view query, Callback<const std::string&> onReply) {
    if (query.empty())
        return Note("INVALID QUERRY");
    // onReply runs just for a non-empty body without an error. Otherwise the caller hears nothing,
    // and GetUserInfoCall leaves IsReady as it was.
    Social().Query(query, Callback<const platform::GraphReply&>::Unowned([onReply](const platform::GraphReply& reply) {
                       if (!reply.error.empty())
                           Note(reply.error);
                       else if (reply.body.empty())
                           Note("QUERRY ERROR");
                       else
                           onReply(reply.body);
                   }));
}

void FaceBook::GetUserInfoCall() {
    APIQuerry("/me?fields=name,first_name,middle_name,last_name,email,birthday,gender", [](const std::string& text) {
        // The profile is stored even without an id, but such a reply does not set IsReady.
        if (!userInfo->emplace(UserInfo::FromReply(text)).IsLoggedIn())
            return;
        Note("USER_INFO READY");
        IsReady = true;
    });
}

std::optional<FaceBook::UserInfo> FaceBook::GetUserInfo() {
    // Both are needed, and the log tells which one was lacking.
    if (IsReady && *userInfo)
        return *userInfo;
    Note(IsReady ? "NULL" : "NOT READY");
    return std::nullopt;
}

std::optional<std::string> FaceBook::GetAccessToken() {
    if (Social().IsInitialized() && Social().IsLoggedIn())
        return Social().AccessToken();
    return std::nullopt;
}

} // namespace game::TovelTool
