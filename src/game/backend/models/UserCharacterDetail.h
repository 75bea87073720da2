/*
 * Describes characters and outfits with their unlock state, as records that larger profile replies
 * hold in lists. Their counters reach JsonFields by another route than the ordinary members,
 * through Count or Counts.
 */
#pragma once

#include "engine/storage/Json.h"

namespace game {

// Numbered from 1, so Coin is 2, Run 3 and Lamp 4. A record with no type set holds 0, which is
// none of these.
enum class CharacterUnLockType { Default = 1, Coin, Run, Lamp };

/// A playable character and the player's progress towards it. Ids start at 1.
struct UserCharacterDetail {
    int character_id = 0;
    std::string character_id_detail;
    std::string character_name;
    std::string character_description;
    int max_count = 0;
    CharacterUnLockType unlock_type{};
    std::string unlock_type_description;
    int user_count = 0;
    bool is_character_unlocked = false;
    bool is_Uploaded = false;

    /// The profile's characters that are still to be unlocked in this way.
    static std::vector<std::shared_ptr<UserCharacterDetail>> GetLockedCharacter(CharacterUnLockType type);

    // `max_count` and `user_count` go through Count and the rest through the plain call. Keep that
    // split when adding or moving members.
    void Fields(engine::JsonFields& f) {
        f("character_id", character_id)("character_id_detail", character_id_detail)("character_name", character_name);
        f("character_description", character_description).Count("max_count", max_count)("unlock_type", unlock_type);
        f("unlock_type_description", unlock_type_description).Count("user_count", user_count);
        f("is_character_unlocked", is_character_unlocked)("is_Uploaded", is_Uploaded);
    }
};

struct UserOutfitDetail {
    int outfit_id = 0;
    std::string outfit_id_detail;
    std::string outfit_name;
    std::string outfit_description;
    int max_count = 0;
    int outfit_count = 0;
    bool is_outfit_unlocked = false;

    void Fields(engine::JsonFields& f) {
        f("outfit_id", outfit_id)("outfit_id_detail", outfit_id_detail)("outfit_name", outfit_name);
        // Counts() stands directly before the two counters, and the chain ends after them, so
        // their place in it matters.
        f("outfit_description", outfit_description).Counts()("max_count", max_count)("outfit_count", outfit_count);
        f("is_outfit_unlocked", is_outfit_unlocked);
    }
};

} // namespace game
