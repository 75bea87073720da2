/*
 * Keeps each user's power-up levels and joins them with the catalogue, which gives the names,
 * units and amounts. `UserPowerUps` reads the stored levels, while `UpdateLevels` checks and
 * stores what the game sends and answers with the full table of levels from `MasterList`. Both
 * answers number power-ups by their place in the catalogue, the key of the stored rows too, so
 * inserting or reordering entries would hand levels to other power-ups.
 */
#include "server/Feature.h"

namespace server {

namespace {

// Each power-up in the catalogue needs at least this many entries in `levels`, since `MasterList`
// asks for every level up to it and `at` throws past the end.
constexpr int MAX_LEVEL = 5;

// Both the number and the name go out to the game, so renaming a unit changes the answer.
enum class Unit { Seconds = 1, Distance };

/// Its id is its place in the catalogue, from 1.
struct PowerUp {
    std::string name;
    Unit unit = Unit::Seconds;
    std::vector<int> levels;

    void Fields(engine::JsonFields& f) { f("name", name)("unit", unit)("levels", levels); }

    // Level 0 has no entry of its own and shows the amount of level 1: levels 0 and 1 read index
    // 0, level 3 reads index 2. The level itself is sent as given.
    Json Level(int level) const {
        return Json::Object({{"powerup_level", level},
                             {"content_type", static_cast<int>(unit)},
                             {"content_count", levels.at(std::max(level, 1) - 1)}});
    }
};

Json UserPowerUps(Call& call) {
    Json list = Json::Array();
    for (int id = 1; const PowerUp& powerUp : call.Catalogue<std::vector<PowerUp>>("powerups")) {
        const Row stored =
            call.db.First("SELECT level FROM user_powerups WHERE user_id = ? AND powerup_id = ?", call.userId, id);
        // A power-up without a row counts as level 1, but a stored 0 stays 0.
        list.Add(powerUp.Level(stored ? stored.Int("level") : 1)
                     .Set("powerup_id", id++)
                     .Set("powerup_name", powerUp.name)
                     .Set("content_type_detail", engine::EnumName(powerUp.unit)));
    }
    return Json::Object({{"user_powerup_list", list}});
}

Json MasterList(const std::vector<PowerUp>& powerUps) {
    Json list = Json::Array();
    for (int id = 1; const PowerUp& powerUp : powerUps) {
        Json levels = Json::Array();
        for (int level = 1; level <= MAX_LEVEL; ++level)
            levels.Add(powerUp.Level(level));
        list.Add(Json::Object({{"powerup_id", id++}, {"powerup_name", powerUp.name}, {"powerup_level_list", levels}}));
    }
    return Json::Object({{"powerup_list", list}});
}

Json UpdateLevels(Call& call) {
    const auto powerUps = call.Catalogue<std::vector<PowerUp>>("powerups");
    for (const auto& [id, level] : call.Record<std::map<int, int>>("power_up_data")) {
        // Id 0 is passed over without a refusal, whatever its level.
        if (id == 0)
            continue;
        if (id < 0 || id > std::ssize(powerUps) || level < 0 || level > MAX_LEVEL)
            throw Refusal{Code::InvalidInteger, "There is no such power-up or level"};
        call.db.Run("INSERT OR REPLACE INTO user_powerups VALUES (?, ?, ?)", call.userId, id, level);
    }
    return MasterList(powerUps);
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS user_powerups (
            user_id INTEGER, powerup_id INTEGER, level INTEGER, PRIMARY KEY (user_id, powerup_id));)",
    .methods = {{"user.powerups", Access::User, UserPowerUps}, {"powerup.update", Access::User, UpdateLevels}},
});

} // namespace

} // namespace server
