#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

namespace game::TovelTool {

/// A general wrapper of the social network, for tools. The game itself uses `FacebookLogin`.
class FaceBook {
public:
    struct UserInfo {
        std::string name, firstName, middleName, lastName, userId, eMail, birthday, gender;

        static UserInfo FromReply(std::string_view text);
        bool IsLoggedIn() const { return !userId.empty(); }
    };

    /// The user's profile has been read.
    static inline Global<bool> IsReady;

    static void Init(Action onSuccess, Action onFailure);
    /// No permissions means the usual ones.
    static void LogIn(std::vector<std::string> permissions, Action onSuccess, Action onFailure);
    static void LogOut();
    /// A GET. A failure is only logged.
    static void APIQuerry(std::string_view query, Callback<const std::string&> onReply);
    static void GetUserInfoCall();
    static std::optional<UserInfo> GetUserInfo();
    static std::optional<std::string> GetAccessToken();

private:
    static inline Global<std::optional<UserInfo>> userInfo;
};

} // namespace game::TovelTool
