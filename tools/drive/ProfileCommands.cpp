#include "drive/Command.h"
#include "drive/State.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"

namespace drive {

namespace {

using engine::Json;
using game::UserData;

/// The short names of `state`, with the names that the save file has for them.
constexpr std::pair<std::string_view, std::string_view> SHORT_NAMES[] = {
    {"userId", "userId"},
    {"coins", "coinCount"},
    {"feathers", "FeatherCount"},
    {"carpets", "carpetCount"},
    {"level", "level"},
    {"xp", "xp"},
    {"highScore", "highScore"},
    {"english", "isSelectedEnglishLanguage"},
    {"headStarts", "headStartCount"},
};

/// The short names, then every other plain value of the save file.
Json ReadProfile() {
    const auto owner = game::UserDetail::GetInstance();
    if (!owner)
        return nullptr;
    const Json saved = engine::ToJson(owner->userData);
    Json profile;
    for (const auto& [shortName, name] : SHORT_NAMES)
        profile.Set(shortName, saved[name]);
    for (const auto& [name, value] : saved.Members())
        if (value.AsText() && std::ranges::count(SHORT_NAMES, name, [](auto pair) { return pair.second; }) == 0)
            profile.Set(name, value);
    return profile;
}

void Set(Call& call) {
    constexpr std::string_view PREFIX = "profile.";
    call.driver.GetWorld();
    const std::string path = call.Word("profile.FIELD");
    std::string_view field = std::string_view(path).substr(std::min(path.size(), PREFIX.size()));
    if (!path.starts_with(PREFIX) || !ReadProfile().Has(field))
        throw Failure("there is no {}", path);
    for (const auto& [shortName, name] : SHORT_NAMES)
        if (field == shortName)
            field = name;

    // Tried on a copy first, so that a refused value leaves the profile as it was.
    const std::string value = call.Rest();
    const Json change = Json::Object({{std::string(field), value}});
    UserData trial = game::UserDetail::Profile();
    if (std::string error; !engine::ReadJson(change, trial, error))
        throw Failure("{}", error);
    // A test that means a damaged count writes it into the file, where the game has to cope with it.
    if (!trial.TakeMended().empty())
        throw Failure("{} cannot hold {}", path, value);
    game::UserDetail::Profile() = std::move(trial);
    game::EventConstants::ItemsModified.Broadcast();
}

const bool registered = RegisterState("profile", ReadProfile) && RegisterCommands({{"set", Set}});

} // namespace

} // namespace drive
