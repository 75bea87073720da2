/*
 * Gives names to small integer codes whose numbers repeat from group to group, so 1 is a Google
 * login, an available connection or English depending on the field it is read from.
 */
#pragma once

#include <string>

namespace game::RestApiConstants {

inline constexpr int GOOGLE_LOGIN = 1;
inline constexpr int IOS_LOGIN = 2;
inline constexpr int FACEBOOK_LOGIN = 3;
inline constexpr int GUEST_LOGIN = 4;

inline constexpr int NO_INTERNET_CONNECTION = 0;
inline constexpr int INTERNET_CONNECTED = 1;
inline constexpr int NONE = 2;
inline constexpr int TOTAL_OUTFIT_COUNT = 3;

// Values of "user_language".
inline constexpr int ENGLISH = 1;
inline constexpr int ARABIC = 2;

inline constexpr char APPLICATION_KEY[] = "applicationKey";
const std::string& APPICATION_KEY_VALUE();

} // namespace game::RestApiConstants
