#include "game/backend/profile/SaveGameData.h"

#include "engine/saves/Preferences.h"
#include "game/backend/profile/UserData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/track/cities/EnvironmentScriptableObject.h"

#include <fmt/ranges.h>

namespace game {

namespace {

constexpr char HAS_SAVE_KEY[] = "userData";

bool IsMended(const std::vector<std::string>& mended, std::string_view name) {
    return std::ranges::find(mended, name) != mended.end();
}

/// Any JSON object reads as a profile, so this tells one that the game wrote from one that it did not: the game always
/// writes the characters, whatever a later edit or damage made of them.
bool IsProfile(const engine::Json& stored) {
    return stored.IsObject() && stored.Has("userCharacterDetails");
}

/// The game always writes every power-up, in its place, and every character. Where a file holds fewer, more or other
/// power-ups, or has lost characters, as an edit or another version of the game may leave, the game makes the missing
/// ones afresh: only they are lost. A city that the game does not have is left out: the backend refuses to hear of it,
/// and the player would be told of that failure after every run.
void NameWhatIsMadeAfresh(UserData& data, std::vector<std::string>& mended) {
    const auto name = [&](std::string_view field) {
        if (!IsMended(mended, field))
            mended.emplace_back(field);
    };
    const std::vector<EnvironmentScriptableObject> shipped = EnvironmentScriptableObject::LoadAll();
    const auto isShipped = [&](GameplayRoadTheme city) {
        return std::ranges::find(shipped, city, &EnvironmentScriptableObject::environmentType) != shipped.end();
    };
    for (auto [field, cities] : {std::pair{"environmentDetails", &data.environmentDetails},
                                 std::pair{"environmentUnlockedViewDetails", &data.environmentUnlockedViewDetails}})
        if (std::erase_if(*cities, [&](const auto& city) { return !isShipped(city.first); }) > 0)
            name(field);
    const auto isInPlace = [&](int position) {
        return data.powerUps.at(position).powerupType == UserDetail::GetPoweruptype(position);
    };
    if (data.powerUps.size() != Powerup::COUNT || !std::ranges::all_of(std::views::iota(0, Powerup::COUNT), isInPlace))
        name("powerUps");
    if (std::erase(data.userCharacterDetails, nullptr) > 0 || data.userCharacterDetails.empty())
        name("userCharacterDetails");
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
    const std::optional<engine::Json> stored = GetData<engine::Json>(path);
    if (!stored)
        return std::nullopt;
    UserData data;
    if (std::string error; !IsProfile(*stored) || !engine::ReadJson(*stored, data, error)) {
        engine::SetFileAside(path, error.empty() ? "it holds no whole profile" : error);
        return std::nullopt;
    }
    std::vector<std::string> mended = data.TakeMended();
    NameWhatIsMadeAfresh(data, mended);
    // The rest of the profile is sound, and the player keeps it; the file as it was is kept for whoever looks into it.
    if (!mended.empty())
        engine::KeepDamagedCopy(
            path, fmt::format("{} now read as their defaults or the nearest sound values", fmt::join(mended, ", ")));
    return data;
}

} // namespace game
