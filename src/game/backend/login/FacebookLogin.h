#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

#include <map>
#include <string>

namespace engine::ui {
class Text;
}

namespace platform {
struct GraphReply;
}

namespace game {

/// The player's social account: the login, the friends and their pictures.
class FacebookLogin : public Component {
public:
    using Sprite = engine::ui::Sprite;
    /// An empty sprite means that there is no picture.
    using PictureCallback = Callback<Sprite>;

    struct Friend {
        std::string id, name, firstName;
    };

    /// Whether it succeeded, the access token and the profile's name. A cancelled login raises nothing.
    static inline Event<bool, const std::string&, const std::string&> onfacebooklogin;
    /// Filled by `getfriends`.
    static inline Global<std::vector<Friend>> Friends;

    static Ref<FacebookLogin> GetInstance() { return engine::FindSingleton<FacebookLogin>(); }
    static bool IsUserloggedIn();
    /// A social login builds on a linked game-services account. Without one, set `isFbLoginPending` and sign in there.
    static bool IsGoogleAccountReady();

    void FBlogin();
    void LoginIfPending();
    void FBLogout();
    void LoginIfAlreadyLoggedInBefore(Action notLoggedIn);
    void FacebookLoginCheck();

    std::string GetAccessToken() const;
    const std::string& GetUserName() const { return fbName; }
    bool IsLoggedInLastSession() const { return wasLoggedIn; }

    /// The friends' ids and then the player's own, joined by commas, and the number of friends. Never called back on
    /// a failure.
    void GetFbFriends(Callback<const std::string&, int> isDone);
    void GetFriendList();
    void getfriends();

    void GetFBPicture(const std::string& facebookId, PictureCallback isDone);
    /// Only looks among the pictures already downloaded.
    Sprite GetProfilePic(const std::string& facebookId) const;
    void GetFriendProfilePic(const std::string& friendId, PictureCallback isDone);

    bool isFbLoginPending = false;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnInitComplete();
    void OnLoginResult(const std::string& error);
    void QueryProfile();
    void OnProfile(const platform::GraphReply& reply);
    Routine LogOutUntilDone();
    void QueryFriends(std::string_view path, std::function<void(std::vector<Friend>)> use);

    std::map<std::string, Sprite> userProfielPic;
    Ref<engine::ui::Text> FriendsText;
    std::string fbName;
    bool wasLoggedIn = false;
};

} // namespace game
