#pragma once

#include "game/GameTest.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/LaunchSettings.h"
#include "support/CannedServer.h"

namespace test {

/// A first launch, in which the game signs nobody in by itself.
class BackendTest : public GameTest {
protected:
    static constexpr char SAVE_FILE[] = "User_data_7/userdata_1.dat";

    BackendTest() { Play("wait 3"); }

    static game::UserData& Profile() { return game::UserDetail::Profile(); }

    /// As the guest of that device, without any transfer.
    void SignIn(const std::string& device = "phone");
    /// Applies the reply, as the game's callers do; counts the outcome.
    void StartUpload();
    void Upload();
    void Download();
    /// Read past the profile.
    game::UserdetailResponse OnServer();
    /// Sends the game's requests to `canned` from now on.
    void UseCannedServer() { game::LaunchSettings::endpoint = canned.Url(); }
    void Settle() { driver->Step(10); }

    engine::Tracked owner;
    CannedServer canned;
    int uploadsDone = 0, uploadsFailed = 0;
};

} // namespace test
