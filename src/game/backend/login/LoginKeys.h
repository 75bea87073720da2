#pragma once

/// The preferences that record how the player has signed in.
namespace game::LoginKeys {

/// The login type that a re-login uses. Never the social network's.
inline constexpr char LAST_LOGIN[] = "lastLogin";
inline constexpr char IS_GOOGLE_LOGGED_IN[] = "IsGoogleLoggedIn";
/// 0 while the player has yet to choose whose progress to keep.
inline constexpr char IS_GOOGLE_LOGIN_SUCCESSFUL[] = "IsGoogleLoginSuccessful";
inline constexpr char LOGIN_FAILED_ALREADY_SHOWN[] = "LoginFailedAlreadyShown";
inline constexpr char FACEBOOK_LOGIN[] = "FacebookLogin";

} // namespace game::LoginKeys
