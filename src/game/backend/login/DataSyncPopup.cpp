/*
 * Links an account by force and then loads the data that the server holds for it. Open parks the
 * account in UserDetail, and ForceLink reads it back once the player has picked a side. A
 * successful link leads through OnLinked to the download and on to OnDownloaded, which closes the
 * popup. Both choices take this same path and differ just in the link type sent.
 */
#include "game/backend/login/DataSyncPopup.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

using engine::Preferences;

REGISTER_COMPONENT(DataSyncPopup);

void DataSyncPopup::Open(int loginType, const std::string& accountId, const std::string& name) {
    UserDetail& pending = *UserDetail::GetInstance();
    pending.loginType = loginType;
    pending.accountId = accountId;
    pending.name = name;
    // Stays false until OnLinked confirms the link.
    Preferences::SetBool(LoginKeys::IS_GOOGLE_LOGIN_SUCCESSFUL, false);
    PopupFactory::Instance()->Activate<DataSyncPopup>();
}

void DataSyncPopup::Bind(Binder& scene) {
    PopupBase::Bind(scene);
    engine::ui::BindClick(scene, "localDataBtn", {this, &DataSyncPopup::SyncLocalData});
    engine::ui::BindClick(scene, "serverDataBtn", {this, &DataSyncPopup::SyncServerData});
}

void DataSyncPopup::ForceLink(Keep keep) {
    UserDetail& pending = *UserDetail::GetInstance();
    pending.isGetServerDataPending = true;
    LoadingScreen::Show();
    // The handlers are in place before LinkAccount sends the request. A failure just hides the
    // loading screen, so the popup stays open for another choice.
    AwaitReply(LoginModule::onLinkSuccess, LoginModule::onLinkFailure, {this, &DataSyncPopup::OnLinked},
               [](const LinkUserResponse&) { LoadingScreen::Hide(); });
    LoginModule::LinkAccount(pending.loginType, pending.accountId, pending.name, 1, static_cast<int>(keep));
}

void DataSyncPopup::OnLinked(const LinkUserResponse& reply) {
    // A Facebook link leaves the remembered login type as it was.
    if (const int loginType = UserDetail::GetInstance()->loginType; loginType != RestApiConstants::FACEBOOK_LOGIN)
        Preferences::SetInt(LoginKeys::LAST_LOGIN, loginType);
    Preferences::SetBool(LoginKeys::IS_GOOGLE_LOGIN_SUCCESSFUL, true);
    // The new identity is set before GetServerData starts, so that the download follows the switch
    // of user.
    Identity::Set(reply.user_id, reply.access_token);
    AnalyticManager::Initialize(reply.user_id);
    Preferences::Save();
    UserLogin::GetInstance()->GetServerData({this, &DataSyncPopup::OnDownloaded});
}

void DataSyncPopup::OnDownloaded() {
    UserDetail::GetInstance()->isGetServerDataPending = false;
    UserLogin::UpdateCoinValueChangeEvent();
    LoadingScreen::Hide();
    PopupFactory::Instance()->Deactivate<DataSyncPopup>();
    // Must come last: a pending login shows the loading screen again, and a later Hide would
    // remove it.
    FacebookLogin::GetInstance()->LoginIfPending();
}

} // namespace game
