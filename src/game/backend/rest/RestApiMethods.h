/*
 * Declares one static function for each server operation, with the failure callback ahead of the
 * success callback; the class keeps no state of its own.
 */
#pragma once

#include "game/backend/models/AccountModels.h"
#include "game/backend/models/UserdetailResponse.h"
#include "game/backend/rest/RESTApiService.h"

namespace game {

/// The operations that go through `RESTApiService`. Either callback may be empty.
class RestApiMethods {
public:
    using Failure = RESTApiService::Failure;

    static void GetConfig(Failure failure, Callback<const GetConfigResponse&> success);
    static void GetUserStatus(Failure failure, Callback<const UserStatusResponse&> success);
    // Gets the same reply model as `UpdateLanguage`.
    static void UnlockLocation(int locationId, Failure failure, Callback<const UserdetailResponse&> success);
    /// Sends the profile's language.
    static void UpdateLanguage(Failure failure, Callback<const UserdetailResponse&> success);
    // `friendIds` goes out unchanged as a single field, so the caller must already have joined the
    // ids.
    static void SendPushNotification(int oldHighScore, int newHighScore, const std::string& friendIds, Failure failure,
                                     Callback<const std::string&> success);
};

} // namespace game
