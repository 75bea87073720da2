/*
 * Stores the users and their login tokens, and answers questions about both for the other
 * features. A new user gets a row first and then tokens, which are stored as hashes and checked by
 * hashing what is presented. On an empty database the table is filled with made-up players from
 * the catalogue. The VIP helpers turn a user's row into the tier in force and its name.
 */
#include "server/features/Users.h"

#include "engine/crypto/Crypto.h"
#include "server/Feature.h"

namespace server {

namespace {

// Bounds the table for a user who logs in again and again; IssueToken drops the oldest beyond
// this.
constexpr int TOKENS_KEPT_PER_USER = 200;

// The columns from `user_name` on are named as in the user detail.
constexpr char TABLES[] = R"(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    is_made_up INTEGER NOT NULL DEFAULT 0,
    device_hash TEXT UNIQUE,
    push_hash TEXT UNIQUE,
    got_social_reward INTEGER NOT NULL DEFAULT 0,
    got_riyadh_reward INTEGER NOT NULL DEFAULT 0,
    user_name TEXT NOT NULL,
    type INTEGER NOT NULL DEFAULT 4,
    google_id TEXT UNIQUE,
    game_center_id TEXT UNIQUE,
    facebook_id INTEGER UNIQUE,
    total_coins INTEGER NOT NULL DEFAULT 0,
    high_score INTEGER NOT NULL DEFAULT 0,
    highest_distance_travelled INTEGER NOT NULL DEFAULT 0,
    headstart_count INTEGER NOT NULL DEFAULT 0,
    feather_count INTEGER NOT NULL DEFAULT 5,
    flying_carpet_count INTEGER NOT NULL DEFAULT 5,
    total_game_session INTEGER NOT NULL DEFAULT 0,
    max_game_session INTEGER NOT NULL DEFAULT 0,
    sorrik_level INTEGER NOT NULL DEFAULT 1,
    sorrik_activated_time TEXT NOT NULL DEFAULT '',
    xp_count INTEGER NOT NULL DEFAULT 0,
    charm_level INTEGER NOT NULL DEFAULT 0,
    endurance_level INTEGER NOT NULL DEFAULT 0,
    grip_level INTEGER NOT NULL DEFAULT 0,
    focus_level INTEGER NOT NULL DEFAULT 0,
    power_level INTEGER NOT NULL DEFAULT 0,
    speed_level INTEGER NOT NULL DEFAULT 0,
    powerup_collected_count INTEGER NOT NULL DEFAULT 0,
    daily_item_collected_count INTEGER NOT NULL DEFAULT 0,
    bronze_lamp_count INTEGER NOT NULL DEFAULT 0,
    silver_lamp_count INTEGER NOT NULL DEFAULT 0,
    gold_lamp_count INTEGER NOT NULL DEFAULT 0,
    score_multiplier INTEGER NOT NULL DEFAULT 1,
    user_language INTEGER NOT NULL DEFAULT 1,
    gameplay_tutorial INTEGER NOT NULL DEFAULT 0,
    menu_tutorial INTEGER NOT NULL DEFAULT 0,
    sorrik_coin_collect_tutorial INTEGER NOT NULL DEFAULT 0,
    is_permanent_double_coin INTEGER NOT NULL DEFAULT 0,
    is_remove_ads INTEGER NOT NULL DEFAULT 0,
    is_vip_user INTEGER NOT NULL DEFAULT 0,
    vip_type INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, hash TEXT NOT NULL UNIQUE);
)";

/// Made-up players, so that leaderboards and friends' lists have somebody on them.
void SeedPlayers(Call& call) {
    // Any user at all, made up or not, ends the seeding, so it happens once for a database.
    // Players added to the catalogue later do not appear in an existing one.
    if (call.db.First("SELECT id FROM users LIMIT 1"))
        return;
    for (const Json& player : call.Catalogue("players").Items()) {
        const Row values{player};
        // ?4 serves twice, so the flag always agrees with the tier: tier 2 stores 2 and 1, tier 0
        // stores 0 and 0.
        call.db.Run("INSERT INTO users (is_made_up, user_name, high_score, facebook_id, vip_type, is_vip_user) "
                    "VALUES (1, ?1, ?2, ?3, ?4, ?4 > 0)",
                    player["name"], values.Int("score"), player["facebook_id"], values.Int("vip_type"));
    }
}

// SeedPlayers queries users, so it depends on the tables being created before it is run.
const bool registered = RegisterFeature({.tables = TABLES, .prepare = SeedPlayers});

} // namespace

Row CurrentUser(Call& call) {
    return call.db.First("SELECT * FROM users WHERE id = ?", call.userId);
}

int CreateUser(Call& call, const std::string& name) {
    call.db.Run("INSERT INTO users (user_name) VALUES (?)", name);
    const int userId = call.db.LastId();
    // The default name contains the id, which is known only after the insert, hence the second
    // step: user 42 becomes Guest42.
    if (name.empty())
        call.db.Run("UPDATE users SET user_name = 'Guest' || id WHERE id = ?", userId);
    return userId;
}

// The same input always gives the same hash, which lets IsTokenOf find a token by equality without
// the table holding the token itself.
std::string HashOf(std::string_view secret) {
    return engine::crypto::ToHex(engine::crypto::Sha256(secret));
}

std::string IssueToken(Call& call, int userId) {
    const std::string token = engine::crypto::RandomId();
    call.db.Run("INSERT INTO tokens (user_id, hash) VALUES (?, ?)", userId, HashOf(token));
    // Sorted from the newest, the inner query skips the 200 to keep and returns the rest; LIMIT -1
    // means no limit and is there because SQLite takes OFFSET only after a LIMIT. The 201st token
    // thus pushes out the first.
    call.db.Run("DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE user_id = ? ORDER BY id DESC "
                "LIMIT -1 OFFSET ?)",
                userId, TOKENS_KEPT_PER_USER);
    // The plain token exists only in this return value, so it can't be looked up again later.
    return token;
}

bool IsTokenOf(Call& call, int userId, const std::string& token) {
    return static_cast<bool>(
        call.db.First("SELECT id FROM tokens WHERE user_id = ? AND hash = ?", userId, HashOf(token)));
}

int VipTier(const Row& user) {
    // The flag decides: a row with vip_type 3 but is_vip_user 0 counts as tier 0.
    return user.Bool("is_vip_user") ? user.Int("vip_type") : 0;
}

std::string_view VipDescription(int vipType) {
    constexpr std::array NAMES{"Default", "Gold", "Platinum", "Diamond"};
    // Clamping keeps at() from throwing on an odd type: 7 reads as Diamond and -1 as Default.
    return NAMES.at(std::clamp(vipType, 0, 3));
}

} // namespace server
