#pragma once

#include "game/backend/models/UserdetailResponse.h"
#include "game/backend/rest/BaseHandler.h"

namespace game {

class UserDetailsModule : BaseHandler {
public:
    using Handler = Callback<const UserdetailResponse&>;

    static inline OneShot<UserdetailResponse> onUserDetailSuccess, onUserDetailFailure;
    static inline OneShot<UserdetailResponse> onUploadUserDataSuccess, onUploadUserDataFailure;
    static inline OneShot<ResponseMessage> onUpdateCharacterDetailSuccess, onUpdateCharacterDetailFailure;

    /// For the profile's own user, the reply keeps what has changed on the device since the server last heard of it.
    static void GetUserDetails();

    /// Saves the profile and uploads it. A profile that is not the signed-in user's is replaced by a download first.
    /// The reply is safe to apply: whatever the player has changed since sending has its present value in it.
    static void UploadUserData(int score, int coins, int headStartCount, int itemsCollected, int totalGameSession,
                               int maxGameSession);
    /// The same with the profile's own values.
    static void UploadUserData(Handler failure = {}, Handler success = {});

    /// `count` is the total so far.
    static void UpdateCharacterDetail(int characterId, int count);

private:
    static void Download(Handler success, Handler failure);
    static void DownloadThenUpload();
    static void OnUploadAnswered(const UserdetailResponse& reply, const engine::Json& sent);
};

} // namespace game
