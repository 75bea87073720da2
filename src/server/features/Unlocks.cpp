/*
 * Keeps which characters and cities a user has unlocked, and merges that with the catalogue into
 * the lists the game shows. An unlock writes a row for the user; the lists read those rows beside
 * the catalogue's own flags, so an item the catalogue opens for everybody needs no row. Progress
 * only grows here: a repeated write takes the larger value or is ignored.
 */
#include "server/features/Unlocks.h"

#include "server/Feature.h"

namespace server {

namespace {

Json UnlockCharacter(Call& call) {
    const std::vector<Json>& characters = call.Catalogue("characters").Items();
    // Ids count from 1 in catalogue order, so the range follows the catalogue's size and id - 1 is
    // the index.
    const int id = call.Int("character_id", 1, static_cast<int>(characters.size()));
    const int count = call.Int("count");
    // A count of 0 is how the shop says that it has unlocked the character itself.
    const bool unlocks = count == 0 || count >= Row{characters.at(id - 1)}.Int("max_count");
    // A late or smaller report takes nothing away: 5 and unlocked, followed by a count of 3, stays
    // 5 and unlocked. A count of 0 keeps the stored count and sets just the unlocking.
    call.db.Run("INSERT INTO user_characters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
                "SET count = MAX(count, excluded.count), unlocked = MAX(unlocked, excluded.unlocked)",
                call.userId, id, count, unlocks);
    return nullptr;
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS user_characters (
            user_id INTEGER, character_id INTEGER, count INTEGER, unlocked INTEGER,
            PRIMARY KEY (user_id, character_id));
        CREATE TABLE IF NOT EXISTS user_locations (
            user_id INTEGER, location_id INTEGER, PRIMARY KEY (user_id, location_id));)",
    .methods = {{"user.characterUnlock", Access::User, UnlockCharacter}},
});

} // namespace

Json CharacterList(Call& call) {
    Json list = Json::Array();
    // Taken by value because the user's fields are set on it; the catalogue is shared and must not
    // change.
    for (Json character : call.Catalogue("characters").Items()) {
        const Row progress = call.db.First("SELECT * FROM user_characters WHERE user_id = ? AND character_id = ?",
                                           call.userId, character["character_id"]);
        const bool unlocked = character["is_character_unlocked"] == true || progress.Bool("unlocked");
        character.Set("user_count", progress.Int("count")).Set("is_character_unlocked", unlocked);
        list.Add(character.Set("is_Uploaded", false));
    }
    return list;
}

Json LocationList(Call& call) {
    Json list = Json::Array();
    // A city's id is its position in the catalogue, from 1, so reordering the cities would shift
    // what users have unlocked.
    for (int id = 1; const Json& city : call.Catalogue("cities").Items()) {
        const bool unlocked =
            city["isUnlocked"] == true ||
            call.db.First("SELECT 1 FROM user_locations WHERE user_id = ? AND location_id = ?", call.userId, id);
        // The id moves on only here, after the query above has used it for the same city.
        list.Add(Json::Object({{"location_id", id++},
                               {"location_name", city["environmentType"]},
                               {"is_location_unlocked", unlocked},
                               {"is_location_view", unlocked}}));
    }
    return list;
}

void UnlockLocation(Call& call, int locationId) {
    call.db.Run("INSERT OR IGNORE INTO user_locations VALUES (?, ?)", call.userId, locationId);
}

} // namespace server
