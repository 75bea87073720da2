/*
 * Runs the player's Facebook session and reads the profile, friends and pictures over it. A login
 * goes from FBlogin through OnLoginResult and QueryProfile to OnProfile, which stores the name and
 * raises onfacebooklogin. A session that is still open skips the login and starts at QueryProfile.
 * The friend calls share QueryFriends, which turns a reply into a list and passes it on. Music
 * paused by FBlogin has to be resumed on each way out of the login.
 */
#include "game/backend/login/FacebookLogin.h"

#include "engine/net/Url.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/crypto/RiyadhUtility.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/ResponseMessage.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "platform/SocialService.h"

namespace game {

REGISTER_COMPONENT(FacebookLogin);

namespace {

using engine::Json;
using platform::GraphReply;

constexpr char NAME_QUERY[] = "me?fields=name";
constexpr char FRIENDS_QUERY[] = "/me/friends";
constexpr float LOGOUT_POLL_SECONDS = 0.1f;

platform::SocialService& Social() {
    return platform::Services::Social();
}

/// Null when the reply cannot be read.
Json Parse(const GraphReply& reply) {
    return Json::Parse(reply.body).ValueOr({});
}

// The id is encoded so that it stays one segment of the path. Id 42 with "width=100" gives
// "/42/picture?width=100".
std::string PicturePath(std::string_view id, std::string_view options) {
    return fmt::format("/{}/picture?{}", engine::UrlEncode(id), options);
}

engine::ui::Sprite PictureOf(const GraphReply& reply) {
    return reply.error.empty() ? engine::ui::Sprite::FromPng(reply.body) : engine::ui::Sprite();
}

// Counterpart of the pause in FBlogin. It is harmless when no AudioManager exists.
void ResumeMusic() {
    if (const auto audio = AudioManager::Instance())
        audio->ResumeBGMuic();
}

} // namespace

void FacebookLogin::Bind(Binder& scene) {
    scene.OptionalField("FriendsText", FriendsText);
}

void FacebookLogin::OnCreate() {
    // The second callback stops game time while the game is hidden and sets it back to normal
    // speed, 1, when it is shown again.
    Social().Initialize({this, &FacebookLogin::OnInitComplete},
                        [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

// Restores just the name of a session that is still open. Unlike OnProfile it raises no event, so
// listeners do not take start-up for a new login.
void FacebookLogin::OnInitComplete() {
    if (!IsUserloggedIn())
        return Log::Print("not logged in");
    Log::Print("FB is logged in");
    Social().Query(NAME_QUERY,
                   {this, [this](const GraphReply& reply) { fbName = Parse(reply)["name"].AsText().value_or(""); }});
}

bool FacebookLogin::IsUserloggedIn() {
    return Social().IsLoggedIn();
}

// The stored profile must hold the id as well, since being signed in on the device does not show
// that the account has been linked.
bool FacebookLogin::IsGoogleAccountReady() {
    return GooglePlayServices::IsSignedIn() && !UserDetail::Profile().googleId.empty();
}

std::string FacebookLogin::GetAccessToken() const {
    return Social().AccessToken();
}

void FacebookLogin::FBlogin() {
    // Cleared first, so that a later LoginIfPending does not start the same login again.
    isFbLoginPending = false;
    LoadingScreen::Show();
    AudioManager::PlayButtonSound();
    if (const auto audio = AudioManager::Instance())
        audio->PauseBGMusic();
    Social().LogIn({"public_profile", "user_friends"}, {this, &FacebookLogin::OnLoginResult});
}

void FacebookLogin::LoginIfPending() {
    if (isFbLoginPending)
        FBlogin();
}

// There are three outcomes. An open session goes on to the profile, with the music still paused
// until OnProfile. An error raises the event with false. A login that ends with neither, such as a
// cancelled one, raises no event, but shares the error popup and the resumed music with the second
// case.
void FacebookLogin::OnLoginResult(const std::string& error) {
    LoadingScreen::Hide();
    if (error.empty()) {
        // Stores the real state, so a cancelled login writes false.
        engine::Preferences::SetBool(LoginKeys::FACEBOOK_LOGIN, IsUserloggedIn());
        Log::Print("{}", IsUserloggedIn() ? "FB is logged in" : "not logged in");
        if (IsUserloggedIn())
            return QueryProfile();
    } else {
        Log::Print("{}", error);
        onfacebooklogin.Raise(false, GetAccessToken(), fbName);
    }
    ResumeMusic();
    CommonPopUpScreen::GetInstance()->ShowErrorPopUp(BadRequestType::SomethingWentWrong);
}

void FacebookLogin::QueryProfile() {
    Social().Query(NAME_QUERY, {this, &FacebookLogin::OnProfile});
}

void FacebookLogin::OnProfile(const GraphReply& reply) {
    // Comes before the name check, so the music returns even when the profile cannot be read. In
    // that case fbName keeps its old value and no event is raised.
    ResumeMusic();
    const std::optional<std::string> name = Parse(reply)["name"].AsText();
    if (!name)
        return Log::PrintError("Profile could be private , make sure its not.\n{}", reply.error);
    fbName = *name;
    onfacebooklogin.Raise(true, GetAccessToken(), fbName);
}

void FacebookLogin::FBLogout() {
    Log::Print("[Facebook] ::: logout");
    StartRoutine(LogOutUntilDone());
}

// Repeats the request until the service reports no session. If that takes 0.25 seconds, LogOut is
// called at 0, 0.1 and 0.2, and the check at 0.3 ends the loop. Without a session at the start,
// the stored flag is not touched.
Routine FacebookLogin::LogOutUntilDone() {
    while (IsUserloggedIn()) {
        Social().LogOut();
        co_await engine::Seconds(LOGOUT_POLL_SECONDS);
        engine::Preferences::SetBool(LoginKeys::FACEBOOK_LOGIN, false);
    }
    Log::Print("already logged out");
}

void FacebookLogin::LoginIfAlreadyLoggedInBefore(Action notLoggedIn) {
    // Once true it stays true for the life of this component. The stored flag alone is enough
    // here, yet notLoggedIn still runs below unless a session is open now.
    wasLoggedIn = wasLoggedIn || engine::Preferences::GetBool(LoginKeys::FACEBOOK_LOGIN) || IsUserloggedIn();
    if (IsUserloggedIn())
        QueryProfile();
    else
        notLoggedIn();
}

void FacebookLogin::FacebookLoginCheck() {
    if (IsUserloggedIn())
        QueryProfile();
    else
        FBlogin();
}

// A failed or unreadable reply has no "data" array, so `use` is not called at all. An empty array
// does call it, with an empty list.
void FacebookLogin::QueryFriends(std::string_view path, std::function<void(std::vector<Friend>)> use) {
    Social().Query(path, {this, [use](const GraphReply& reply) {
                              const Json list = Parse(reply)["data"];
                              if (!list.IsArray())
                                  return;
                              std::vector<Friend> friends;
                              for (const Json& entry : list.Items()) {
                                  const auto text = [&](const char* name) {
                                      // A field that is absent or not a text becomes empty: "42"
                                      // is kept, while the number 42 gives "".
                                      return RiyadhUtility::DoesExist<std::string>(entry, name).value_or("");
                                  };
                                  friends.push_back({text("id"), text("name"), text("first_name")});
                              }
                              use(std::move(friends));
                          }});
}

void FacebookLogin::GetFbFriends(Callback<const std::string&, int> isDone) {
    QueryFriends(FRIENDS_QUERY, [isDone](const std::vector<Friend>& friends) {
        std::vector<std::string> ids;
        for (const Friend& person : friends)
            ids.push_back(person.id);
        // "0" stands for no account and is left out. Friends 11 and 12 with the own id 99 give
        // "11,12,99" and a count of 2, as the player is not counted.
        if (const std::string& ownId = UserDetail::Profile().facebookAccessToken; ownId != "0")
            ids.push_back(ownId);
        isDone(fmt::to_string(fmt::join(ids, ",")), static_cast<int>(friends.size()));
    });
}

void FacebookLogin::GetFriendList() {
    QueryFriends(FRIENDS_QUERY, [label = FriendsText](const std::vector<Friend>& friends) {
        std::string names;
        for (const Friend& person : friends)
            names += person.name;
        // The label is optional in the scene, so it is checked when the reply arrives.
        if (label)
            label->SetText(names);
    });
}

void FacebookLogin::getfriends() {
    // The fields asked for do not include the name, so Friend::name stays empty here. The reply is
    // appended to what Friends already holds, without a check for duplicates.
    QueryFriends("/me/friends?fields=id,first_name,picture.width(128).height(128)&limit=100",
                 [](const std::vector<Friend>& more) { Friends->insert(Friends->end(), more.begin(), more.end()); });
}

FacebookLogin::Sprite FacebookLogin::GetProfilePic(const std::string& facebookId) const {
    // Uses find because operator[] would add an empty entry for an unknown id, and cannot be
    // called on a const map.
    const auto found = userProfielPic.find(facebookId);
    return found == userProfielPic.end() ? Sprite() : found->second;
}

void FacebookLogin::GetFBPicture(const std::string& facebookId, PictureCallback isDone) {
    // A known picture is handed over at once, before this method returns.
    if (const Sprite known = GetProfilePic(facebookId))
        return isDone(known);
    Social().Query(PicturePath(facebookId, "width=240&height=240&type=square&redirect=true"),
                   {this, [this, facebookId, isDone](const GraphReply& reply) {
                        const Sprite picture = PictureOf(reply);
                        // A failed download is not stored, so the next call for this id tries
                        // again.
                        if (picture)
                            userProfielPic[facebookId] = picture;
                        isDone(picture);
                    }});
}

// Neither reads nor fills userProfielPic, so each call downloads the picture anew. On an error
// isDone still runs, with an empty sprite.
void FacebookLogin::GetFriendProfilePic(const std::string& friendId, PictureCallback isDone) {
    Social().Query(PicturePath(friendId, "width=100&height=100"), {this, [isDone](const GraphReply& reply) {
                                                                       if (!reply.error.empty())
                                                                           Log::PrintWarning("{}", reply.error);
                                                                       isDone(PictureOf(reply));
                                                                   }});
}

} // namespace game
