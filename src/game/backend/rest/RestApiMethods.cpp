/*
 * Builds the parameters of each operation, names the server's method and hands both callbacks to
 * `RESTApiService`. The service takes the success callback first, whereas the functions here take
 * the failure callback first, so the two swap places in each call.
 */
#include "game/backend/rest/RestApiMethods.h"

#include "game/backend/profile/ProfileSync.h"
#include "game/backend/profile/UserDetail.h"

namespace game {

void RestApiMethods::GetConfig(Failure failure, Callback<const GetConfigResponse&> success) {
    RESTApiService::Request<GetConfigResponse>(Parameters::Anonymous().Method("config.get"), success, failure);
}

void RestApiMethods::GetUserStatus(Failure failure, Callback<const UserStatusResponse&> success) {
    RESTApiService::Request<UserStatusResponse>(Parameters::Anonymous().Method("status.check"), success, failure);
}

// Uses the same server method as `UpdateLanguage`; only the added field differs.
void RestApiMethods::UnlockLocation(int locationId, Failure failure, Callback<const UserdetailResponse&> success) {
    RESTApiService::Request<UserdetailResponse>(
        Parameters::Identified().Add("location_id", locationId).Method("userData.update"), success, failure);
}

void RestApiMethods::UpdateLanguage(Failure failure, Callback<const UserdetailResponse&> success) {
    // The language is read from the profile at the time of the call, so a new choice must be
    // stored there first.
    const int language = ProfileSync::LanguageOf(UserDetail::Profile());
    RESTApiService::Request<UserdetailResponse>(
        Parameters::Identified().Add("user_language", language).Method("userData.update"), success, failure);
}

void RestApiMethods::SendPushNotification(int oldHighScore, int newHighScore, const std::string& friendIds,
                                          Failure failure, Callback<const std::string&> success) {
    // No reply model is named here, and the success callback takes a string.
    RESTApiService::Request(Parameters::Identified()
                                .Add("old_high_score", oldHighScore)
                                .Add("new_high_score", newHighScore)
                                .Add("fb_friends_id", friendIds)
                                .Method("friends.sendNotification"),
                            success, failure);
}

} // namespace game
