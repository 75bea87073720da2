#pragma once

#include <string>

/// Who is signed in: `GameVariables::UserId` and `accessToken`, and their stored copies. The token is kept in the
/// secret store and nowhere else.
namespace game::Identity {

/// Reads the stored identity into `GameVariables`.
void Restore();
void Set(int userId, const std::string& accessToken);
/// After a login or a link: also stores "loginType" and tells analytics.
void SignIn(int userId, const std::string& accessToken, int loginType);
/// Leaves the profile alone.
void Clear();

} // namespace game::Identity
