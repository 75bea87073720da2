#pragma once

#include "game/Engine.h"

#include <string>

namespace game {

/// Signs the player in to the platform's game services, at start-up and for the menus, and announces the outcome.
class GooglePlayServices : public Component {
public:
    /// With the account's id and its display name.
    using LoginEvent = Event<const std::string&, const std::string&>;

    static inline LoginEvent ongoogleLogin, ongoogleAchievementLogin;
    static inline Event<> onGuestLogin, onNoInternetConnection;

    static Ref<GooglePlayServices> GetInstance() { return engine::FindSingleton<GooglePlayServices>(); }
    static bool IsSignedIn();
    static std::string GetUserName();
    static std::string GetGoogleId();

    /// Only for a player who has signed in before and is past the first launch; anybody else goes on as a guest.
    void SignIn();
    void SignInFromSettings();
    void AchievementSighIn();

    // For a player who is signed out, these only start the sign-in.
    void ShowLeaderBoard();
    void ShowAchievements();

private:
    void OnStart() override;
    void OnSilentResult(bool success);
    void OnConfirmed(bool success);
};

} // namespace game
