// Signing in, and linking outside accounts to a user.

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "server/Feature.h"
#include "server/features/Users.h"

namespace server {

namespace {

namespace crypto = engine::crypto;

enum class LoginType { Google = 1, GameCenter, Facebook, Guest };

constexpr std::size_t MAX_NAME_BYTES = 96;

/// An outside account, or a guest's device: the column of `users` that holds it, and its value there.
struct Account {
    LoginType type;
    std::string column;
    Json key;
};

/// The id that an outside service has signed into its token, with the key in its catalogue, where a real backend
/// would ask the service instead. Empty when the signature does not match.
std::string SignedId(const Call& call, std::string_view service, const std::string& token) {
    return crypto::IdSignedIn(Row{call.Catalogue(service)}.Text("tokenKey"), token);
}

/// Any token that the social network did not sign, a forged one too, stands for an account of its own.
std::int64_t SocialIdOf(const Call& call, const std::string& token) {
    if (const std::int64_t number = engine::ParseInt64(SignedId(call, "social", token)).value_or(0); number > 0)
        return number;
    return std::stoll(HashOf(token).substr(0, 12), nullptr, 16) + 1;
}

/// A game-services id counts only beside the services' token for it: whoever merely knows a player's id reaches
/// nobody's account.
std::string GamesIdOf(const Call& call, const std::string& id) {
    if (SignedId(call, "games", call.OptionalText("games_token", Call::LONG_TEXT)) != id)
        throw Refusal{Code::NotAuthenticated, "The game services do not vouch for that account"};
    return id;
}

Account AccountFor(const Call& call, LoginType type, const std::string& credential) {
    switch (type) {
        case LoginType::Google: return {type, "google_id", GamesIdOf(call, credential)};
        case LoginType::GameCenter: return {type, "game_center_id", GamesIdOf(call, credential)};
        case LoginType::Facebook: return {type, "facebook_id", SocialIdOf(call, credential)};
        default: return {type, "device_hash", HashOf(credential)};
    }
}

Account LoginAccount(const Call& call) {
    constexpr std::array CREDENTIALS{"google_id", "game_center_id", "facebook_access_token", "device_id"};
    const int type = call.Int("type", 1, CREDENTIALS.size());
    if (LoginType(type) == LoginType::Google && !call.Has("google_id"))
        throw Refusal{Code::GoogleIdMandatory, "google_id is mandatory"};
    return AccountFor(call, LoginType(type), call.Text(CREDENTIALS.at(type - 1), Call::LONG_TEXT));
}

std::string NameOf(const Call& call) {
    return std::string(engine::CutUtf8(engine::Trim(call.OptionalText("user_name")), MAX_NAME_BYTES));
}

int OwnerOf(Call& call, const Account& account) {
    return call.db.First("SELECT id FROM users WHERE " + account.column + " = ?", account.key).Int("id");
}

/// Takes a unique value from whoever has it.
void Give(Call& call, int userId, const std::string& column, const Json& value) {
    call.db.Run("UPDATE users SET " + column + " = NULL WHERE " + column + " = ?", value);
    call.db.Run("UPDATE users SET " + column + " = ? WHERE id = ?", value, userId);
}

/// Returns whether the social reward is due: once for each account, and once for each user.
bool Attach(Call& call, int userId, const Account& account) {
    Give(call, userId, account.column, account.key);
    call.db.Run("UPDATE users SET type = ? WHERE id = ?", account.type, userId);
    return account.type == LoginType::Facebook &&
           call.db.Run("INSERT OR IGNORE INTO known_social_ids VALUES (?)", account.key) &&
           call.db.Run("UPDATE users SET got_social_reward = 1 WHERE id = ? AND NOT got_social_reward", userId);
}

/// Whether the caller shows that it is that user's installation: by the device that the user signed in from as a
/// guest, or by the user's own identity. A push token proves nothing, since it is no secret.
bool IsInstallationOf(Call& call, const Row& user) {
    const std::string device = call.OptionalText("device_id", Call::LONG_TEXT);
    if (!device.empty() && HashOf(device) == user.Text("device_hash"))
        return true;
    const int userId = user.Int("id");
    return call.OptionalInt("user_id") == userId && IsTokenOf(call, userId, call.OptionalText("access_token"));
}

/// The user of this installation, found by its push token, while the account is not linked to it yet. The game goes
/// on to link the account, where it would otherwise have left that user's progress behind. A push token only points
/// the way, since it is no secret: the installation still shows that the user is its own.
int UserAwaitingLink(Call& call, const Account& account, const std::string& pushToken) {
    if (account.type == LoginType::Guest || pushToken.empty())
        return 0;
    const std::string awaiting =
        "SELECT id, device_hash FROM users WHERE push_hash = ? AND " + account.column + " IS NULL";
    const Row user = call.db.First(awaiting, HashOf(pushToken));
    return user && IsInstallationOf(call, user) ? user.Int("id") : 0;
}

/// Whether the caller shows that the push token is its installation's. Besides the proof of the user that holds it,
/// the device that the token last came with tells: the user lets go of its device when it links an account that
/// signs it in, and the installation's next guest takes the token on.
bool IsOwnPushToken(Call& call, const std::string& pushHash, const std::string& device) {
    const Row holder = call.db.First("SELECT id, device_hash FROM users WHERE push_hash = ?", pushHash);
    if (!holder || holder.Int("id") == call.userId || IsInstallationOf(call, holder))
        return true;
    const std::string cameWith = "SELECT 1 AS found FROM push_devices WHERE push_hash = ? AND device_hash = ?";
    return !device.empty() && call.db.First(cameWith, pushHash, HashOf(device));
}

/// Whoever merely knew another installation's push token would otherwise take it, and with it the way that that
/// installation's next account login finds its own user.
void TakePushToken(Call& call, const std::string& pushToken) {
    const std::string pushHash = HashOf(pushToken);
    const std::string device = call.OptionalText("device_id", Call::LONG_TEXT);
    if (!IsOwnPushToken(call, pushHash, device))
        return;
    Give(call, call.userId, "push_hash", pushHash);
    if (!device.empty())
        call.db.Run("INSERT OR REPLACE INTO push_devices VALUES (?, ?)", pushHash, HashOf(device));
}

Json SignedIn(Call& call, bool isNew) {
    return Json::Object({{"user_id", call.userId},
                         {"user_name", CurrentUser(call).Text("user_name")},
                         {"access_token", IssueToken(call, call.userId)},
                         {"new_user", isNew}});
}

Json Login(Call& call) {
    const Account account = LoginAccount(call);
    const std::string pushToken = call.OptionalText("android_push_token", Call::LONG_TEXT);
    call.userId = UserAwaitingLink(call, account, pushToken);
    if (call.userId == 0)
        call.userId = OwnerOf(call, account);
    const bool isNew = call.userId == 0;
    if (isNew) {
        call.userId = CreateUser(call, NameOf(call));
        Attach(call, call.userId, account);
    }
    if (!pushToken.empty())
        TakePushToken(call, pushToken);
    if (const auto device = call.OptionalInt("temp_user_id"))
        call.db.Run("UPDATE devices SET user_id = ? WHERE id = ? AND user_id IS NULL", call.userId, *device);
    return SignedIn(call, isNew);
}

/// A device id that stayed would sign a player who has signed out straight back in. But the game never starts with
/// a social login, so a user who has no other account needs it.
void DetachDevice(Call& call) {
    call.db.Run("UPDATE users SET device_hash = NULL WHERE id = ? AND COALESCE(google_id, game_center_id) IS NOT NULL",
                call.userId);
}

/// This installation is the owner's from now on.
void SwitchTo(Call& call, int owner, const Account& account) {
    const Row caller = CurrentUser(call);
    call.userId = owner;
    Give(call, owner, "push_hash", caller.columns["push_hash"]);
    if (account.type == LoginType::Facebook && !caller.Text("device_hash").empty())
        Give(call, owner, "device_hash", caller.columns["device_hash"]);
}

Json LinkAccount(Call& call) {
    const Account account =
        AccountFor(call, LoginType(call.Int("type", 1, 3)), call.Text("account_id", Call::LONG_TEXT));
    const bool forced = call.OptionalInt("force_link", 0, 1) == 1;
    const bool takeOwnersData = call.OptionalInt("link_type", 0, 1) == 1;
    const int owner = OwnerOf(call, account);
    const bool isTaken = owner != 0 && owner != call.userId;
    if (isTaken && !forced)
        throw Refusal{Code::AlreadyLinkedAccount, "The account is linked to another user"};

    bool isNewSocialId = false;
    if (isTaken && takeOwnersData) {
        SwitchTo(call, owner, account);
    } else {
        isNewSocialId = Attach(call, call.userId, account);
        DetachDevice(call);
        if (const std::string name = NameOf(call); !name.empty())
            call.db.Run("UPDATE users SET user_name = ? WHERE id = ?", name, call.userId);
    }
    const Row user = CurrentUser(call);
    return SignedIn(call, false)
        .Set("facebook_id", std::to_string(user.Int64("facebook_id")))
        .Set("new_fb_id", isNewSocialId)
        .Set("google_id", user.Text("google_id"));
}

/// The request has no token, so the user that it names is not taken on trust: the next login claims the device.
Json DeviceInfo(Call& call) {
    call.db.Run("INSERT INTO devices (model_name, ram, gpu, max_texture) VALUES (?, ?, ?, ?)",
                call.OptionalText("model_name"), call.OptionalInt("ram"), call.OptionalInt("gpu"),
                call.OptionalInt("max_texture"));
    return Json::Object({{"temp_user_id", call.db.LastId()}});
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS known_social_ids (id INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS push_devices (push_hash TEXT PRIMARY KEY, device_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS devices (
            id INTEGER PRIMARY KEY, user_id INTEGER, model_name TEXT, ram INTEGER, gpu INTEGER, max_texture INTEGER);)",
    .methods = {{"user.login", Access::Public, Login},
                {"user.linkAccount", Access::User, LinkAccount},
                {"device.info", Access::Public, DeviceInfo}},
});

} // namespace

} // namespace server
