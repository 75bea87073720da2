#include "platform/SocialService.h"

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/time/Delay.h"
#include "platform/local/Install.h"
#include "platform/local/Sheet.h"
#include "platform/local/StandIn.h"
#include "platform/local/TestAccounts.h"

namespace platform::local {

namespace {

using engine::Json;

constexpr int PICTURE_SIZE = 240;
constexpr int AVATAR_COUNT = 6;
constexpr char UNREACHABLE[] = "The social network cannot be reached";

struct Session {
    std::string token;

    void Fields(engine::JsonFields& f) { f("token", token); }
};

/// The key that the network shares with the local backend.
struct Network {
    std::string tokenKey;

    void Fields(engine::JsonFields& f) { f("tokenKey", tokenKey); }
};

// The first name is what stands before the first space: "Ann Lee" gives "Ann". Without a space,
// find returns npos and substr keeps the whole name.
Json Person(const std::string& id, const std::string& name) {
    return Json::Object({{"id", id}, {"name", name}, {"first_name", name.substr(0, name.find(' '))}});
}

/// Those of the local backend's players who have an account here.
Json Friends() {
    const Json players = engine::LoadJsonAsset("server/players.json");
    Json friends = Json::Array();
    // An id that does not read as an integer counts as 0, and that player is left out.
    for (const Json& player : players.Items())
        if (player["facebook_id"].AsInteger().value_or(0) != 0)
            friends.Add(Person(*player["facebook_id"].AsText(), player["name"].AsText().value_or("")));
    return Json::Object({{"data", friends}});
}

class LocalSocial final : public SocialService {
public:
    LocalSocial() {
        // A session from an older build holds a token that the backend no longer takes. Signing it afresh keeps the
        // player signed in, and linked.
        if (IsLoggedIn() && session.token != TokenFor(account))
            SetToken(TokenFor(account));
    }

private:
    void Initialize(engine::Action done, engine::Callback<bool> gameShown) override {
        // LogIn calls this callback around its sheet, so Initialize has to come before it.
        onGameShown = std::move(gameShown);
        engine::CallNextStep({this, [this, done] {
                                  // Set before the callback runs, so the caller already sees
                                  // IsInitialized as true inside it.
                                  initialized = true;
                                  done();
                              }});
    }

    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { standIn.Record(Json::Object({{"event", "activate"}})); }

    void LogIn(const std::vector<std::string>& permissions, engine::Callback<const std::string&> done) override {
        // Fail counts as refusing too, so this check has to come first for the caller to get the
        // error text. Only Cancel is left for the check after it, and it is answered just like a
        // sheet that the player dismisses.
        if (IsDown())
            return Answer(done, UNREACHABLE);
        if (standIn.IsRefusing())
            return Answer(done, "");
        // The game is told that it is hidden while the sheet is up, and that it is shown again
        // before the login's answer is queued.
        onGameShown(false);
        Sheet::Show({.titleKey = "TEST_SOCIAL_NETWORK",
                     .heading = account.name,
                     .body = fmt::to_string(fmt::join(permissions, ", ")),
                     .confirmKey = "SHEET_SIGN_IN"},
                    {this, [this, done](bool confirmed) {
                         // Dismissing the sheet leaves the token as it was. The answer is the same
                         // either way, so the caller learns the outcome from IsLoggedIn.
                         if (confirmed)
                             SetToken(TokenFor(account));
                         onGameShown(true);
                         Answer(done, "");
                     }});
    }

    void LogOut() override { SetToken(""); }
    bool IsLoggedIn() const override { return !session.token.empty(); }
    std::string AccessToken() const override { return session.token; }

    void Query(std::string_view path, engine::Callback<const GraphReply&> done) override {
        // The reply is worked out now and only its delivery waits, so a logout or a lost
        // connection during a slow wait does not change it.
        standIn.Answer({this, [done, reply = Serve(path)] { done(reply); }});
    }

    GraphReply Serve(std::string_view path) const {
        if (IsDown())
            return {.error = UNREACHABLE};
        // Cuts the query and one leading slash: "/me/friends?limit=5" becomes "me/friends".
        // Without a question mark, find returns npos and the path stays whole.
        path = path.substr(0, path.find('?'));
        if (path.starts_with('/'))
            path.remove_prefix(1);

        // Handled before the login check, so pictures are served without a session.
        if (path.ends_with("/picture"))
            return Picture(path.substr(0, path.rfind('/')));
        if (!IsLoggedIn())
            return {.error = "An access token is required"};
        if (path == "me")
            return {Person(account.id, account.name).Dump()};
        if (path == "me/friends")
            return {Friends().Dump()};
        return {.error = "Unknown path"};
    }

    GraphReply Picture(std::string_view id) const {
        const std::int64_t number = engine::ParseInt64(id).value_or(0);
        // Text that is no number counts as 0 and is turned away with the negative ids, which keeps
        // the remainder below from being negative.
        if (number <= 0)
            return {.error = "Unknown user"};
        // Avatars are numbered from 1 to 6: id 13 gives 13 % 6 + 1 = 2, and id 12 gives 1.
        const std::string avatar = fmt::format("icons/avatar_{}.svg", number % AVATAR_COUNT + 1);
        return {engine::Bitmap::Load(avatar, PICTURE_SIZE, PICTURE_SIZE).EncodePng()};
    }

    // Being offline and the Fail switch are treated alike. Cancel is not part of it, since it
    // stands for a player who declines.
    bool IsDown() const { return standIn.GetBehaviour() == Behaviour::Fail || !engine::Http::IsOnline(); }

    /// The account's id and its signature, which the local backend checks where a real one would ask the network.
    std::string TokenFor(const TestAccount& owner) const {
        return engine::crypto::SignedToken(network.tokenKey, owner.id);
    }

    void SetToken(std::string token) {
        session.token = std::move(token);
        standIn.Save(session);
    }

    void Answer(engine::Callback<const std::string&> done, std::string error) {
        standIn.Answer({this, [done, error] { done(error); }});
    }

    StandIn standIn{"social"};
    Session session = standIn.Load<Session>();
    const TestAccount account = TestAccounts::Load().social;
    const Network network = engine::LoadJsonAsset<Network>("server/social.json");
    engine::Callback<bool> onGameShown;
    bool initialized = false;
};

} // namespace

void InstallSocial() {
    Services::Provide<SocialService>(std::make_unique<LocalSocial>());
}

} // namespace platform::local
