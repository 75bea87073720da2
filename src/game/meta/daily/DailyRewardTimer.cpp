#include "game/meta/daily/DailyRewardTimer.h"

#include "engine/scene/Binder.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/AnalyticManager.h"
#include "platform/DeviceService.h"

namespace game {

REGISTER_COMPONENT(DailyRewardTimer);

namespace {

void OnGuestLoggedIn(const LoginResponse& response) {
    FacebookLogin::GetInstance()->FBLogout();
    Identity::Set(response.user_id, response.access_token);
    AnalyticManager::Initialize(response.user_id);
}

} // namespace

void DailyRewardTimer::OnStart() {
    isClaimed = true;
    GameController::OnPrepareRun.Add({this, &DailyRewardTimer::CheckDailyReward});
}

void DailyRewardTimer::CheckDailyReward() {
    // A guest would take over, or replace, the profile of an account that is only waiting for its next login.
    if (GameVariables::UserId != 0 || !LoginUtility::CanLogin() || !UserDetail::Profile().googleId.empty())
        return;
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure, &OnGuestLoggedIn, {});
    LoginModule::UserLogin(RestApiConstants::GUEST_LOGIN, "", "", "", "", platform::Services::Device().UniqueId());
}

} // namespace game
