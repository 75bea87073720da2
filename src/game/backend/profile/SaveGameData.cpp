#include "game/backend/profile/SaveGameData.h"

#include "engine/storage/Preferences.h"
#include "game/backend/profile/UserData.h"
#include "game/core/common/Log.h"

#include <fmt/ranges.h>

namespace game {

namespace {

constexpr char HAS_SAVE_KEY[] = "userData";

/// Any JSON object reads as a profile, so this tells one that the game wrote from one that it did not.
bool IsComplete(const UserData& data) {
    const auto& characters = data.userCharacterDetails;
    return data.powerUps.size() == Powerup::COUNT && !characters.empty() &&
           std::ranges::find(characters, std::shared_ptr<UserCharacterDetail>()) == characters.end();
}

} // namespace

bool SaveGameData::SaveUserDetail(UserData& data, const std::filesystem::path& path) {
    data.isAdSourceInitialised = false;
    Log::Print("[SavingData] ::: user {}, level {}, {} coins", data.userId, data.level, data.coinCount);
    if (!SaveData(data, path))
        return false;
    engine::Preferences::SetBool(HAS_SAVE_KEY, true);
    engine::Preferences::Save();
    return true;
}

std::optional<UserData> SaveGameData::RetrieveuserDetail(const std::filesystem::path& path) {
    // Only an explicit 0 disowns the file: lost preferences must not take the player's progress with them.
    if (!engine::Preferences::GetBool(HAS_SAVE_KEY, true))
        return std::nullopt;
    std::optional<UserData> data = GetData<UserData>(path);
    if (!data)
        return data;
    if (!IsComplete(*data)) {
        engine::SetFileAside(path, "it holds no whole profile");
        return std::nullopt;
    }
    // The rest of the profile is sound, and the player keeps it.
    if (const auto mended = data->TakeMendedCounts(); !mended.empty())
        engine::log::Warning("{} holds damaged counts, now read as the nearest sound values: {}", path.string(),
                             fmt::join(mended, ", "));
    return data;
}

} // namespace game
