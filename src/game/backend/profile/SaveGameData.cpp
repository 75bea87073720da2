#include "game/backend/profile/SaveGameData.h"

#include "engine/storage/Preferences.h"
#include "game/backend/profile/UserData.h"
#include "game/core/common/Log.h"

#include <fmt/ranges.h>

namespace game {

namespace {

constexpr char HAS_SAVE_KEY[] = "userData";

/// Any JSON object reads as a profile, so this tells one that the game wrote from one that it did not: the game always
/// writes the power-ups and the characters. Where they were there but damaged, the game makes them afresh.
bool IsComplete(const UserData& data, const std::vector<std::string>& mended) {
    const auto isMended = [&](std::string_view name) { return std::ranges::find(mended, name) != mended.end(); };
    const auto& characters = data.userCharacterDetails;
    const bool hasCharacters = !characters.empty() && std::ranges::find(characters, nullptr) == characters.end();
    return (data.powerUps.size() == Powerup::COUNT || isMended("powerUps")) &&
           (hasCharacters || isMended("userCharacterDetails"));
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
    const std::vector<std::string> mended = data->TakeMended();
    if (!IsComplete(*data, mended)) {
        engine::SetFileAside(path, "it holds no whole profile");
        return std::nullopt;
    }
    // The rest of the profile is sound, and the player keeps it; the file as it was is kept for whoever looks into it.
    if (!mended.empty())
        engine::KeepDamagedCopy(
            path, fmt::format("{} now read as their defaults or the nearest sound values", fmt::join(mended, ", ")));
    return data;
}

} // namespace game
