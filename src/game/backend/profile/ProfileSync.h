#pragma once

#include "game/backend/models/UserdetailResponse.h"
#include "game/backend/profile/UserData.h"

/// How the profile and the server's copy of it map onto each other. A reply is always a little old, so before it is
/// applied it takes over whatever the player has changed on the device in the meantime.
namespace game::ProfileSync {

/// The preference that is set from taking over a user's detail until that user's power-up levels have followed.
inline constexpr char POWERUPS_DUE_KEY[] = "PowerUpsAwaitDownload";

int LanguageOf(const UserData& profile);
/// False for a success with no profile in it, and for a reply that was on its way while the player changed accounts.
bool IsSignedInUser(const UserdetailResponse& reply);

/// The values that the player can change, in a form that can be saved and compared.
engine::Json Snapshot(const UserData& profile);
engine::Json Snapshot(const UserdetailResponse& reply);
/// The reply with every value that differs between the snapshot and the profile taken from the profile.
UserdetailResponse KeepChangesSince(const engine::Json& snapshot, const UserData& profile, UserdetailResponse reply);

/// Makes the profile that user's progress, all of it newer than what the server has.
void Adopt(UserData& profile, int userId);
/// Nothing has ever been uploaded to this user.
bool IsUntouched(const UserdetailResponse& reply);

/// Every plain value; characters and cities are merged by `UserDetail`.
void Copy(const UserdetailResponse& reply, UserData& profile);

} // namespace game::ProfileSync
