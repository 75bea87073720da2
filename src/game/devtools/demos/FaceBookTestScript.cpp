/*
 * Puts the FaceBook wrapper behind buttons and writes what happens into m_Result. The calls build
 * on each other: OnInitialize starts the wrapper, LogIn signs in, and Load waits until the wrapper
 * is ready before copying its user into user. GetUserId and GetEmailId read that copy and not the
 * wrapper, so they show nothing until a Load has finished.
 */
#include "engine/ui/Widgets.h"
#include "game/backend/login/FaceBook.h"
#include "game/core/common/Log.h"

namespace game {

/// Buttons for the social network's wrapper.
class FaceBookTestScript : public Component {
    using FaceBook = TovelTool::FaceBook;

    void Bind(Binder& scene) override {
        scene.Field("m_Result", m_Result);
        scene.Operation("OnInitialize", {this, &FaceBookTestScript::OnInitialize});
        scene.Operation("LogIn", {this, &FaceBookTestScript::LogIn});
        scene.Operation("Load", {this, &FaceBookTestScript::Load});
        scene.Operation("GetUserId", {this, [this] { ShowOfUser(&FaceBook::UserInfo::userId); }});
        scene.Operation("GetEmailId", {this, [this] { ShowOfUser(&FaceBook::UserInfo::eMail); }});
        scene.Operation("LogOut", {this, &FaceBookTestScript::LogOut});
    }

    void OnInitialize() { FaceBook::Init({this, &FaceBookTestScript::OnInitialized}, {}); }

    void OnInitialized() {
        m_Result->SetText("Initialized");
        Log::Print("FACEBOOK TEST : ");
    }

    void LogIn() {
        FaceBook::LogIn({}, {this, [this] { m_Result->SetText("LogedIn"); }},
                        {this, [this] { m_Result->SetText("Failed to Log In"); }});
    }

    void Load() {
        Log::Print("Called Load test call");
        StartRoutine(AwaitUser());
        // AwaitUser fills user only at its end, so a first Load made while the wrapper is not
        // ready logs NULLL here.
        Log::Print("FACEBOOK TEST {}", user ? user->userId : "NULLL");
    }

    Routine AwaitUser() {
        while (!FaceBook::IsReady) {
            m_Result->SetText("Loading...");
            co_await engine::NextFrame();
        }
        m_Result->SetText("Ready");
        user = FaceBook::GetUserInfo();
    }

    // The pointer to member picks the text to show, so both buttons share one check. Without a
    // logged-in user the earlier text stays.
    void ShowOfUser(std::string FaceBook::UserInfo::*field) {
        if (user && user->IsLoggedIn())
            m_Result->SetText((*user).*field);
    }

    void LogOut() {
        FaceBook::LogOut();
        m_Result->SetText("loged out");
    }

    Ref<engine::ui::Text> m_Result;
    std::optional<FaceBook::UserInfo> user;
};

REGISTER_COMPONENT(FaceBookTestScript);

} // namespace game
