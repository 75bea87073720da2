/*
 * Keeps the asset code out of Json.h, whose templates report mismatches and asset errors through
 * these plain functions.
 */
#include "engine/storage/Json.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace engine {

bool detail::JsonMismatch(const Json& found, std::string& error) {
    // Replaces the whole text; callers then insert the path before it, such as "coins: ".
    error = "unexpected " + ToLower(EnumName(found.GetKind()));
    return false;
}

void detail::ThrowJsonAssetError(std::string_view name, std::string_view reason) {
    throw AssetError(name, reason);
}

Json LoadJsonAsset(std::string_view name) {
    Result<Json> json = Json::Parse(Assets::Read(name));
    if (!json)
        throw AssetError(name, json.Error());
    // Without the move, `*json` would be copied.
    return std::move(*json);
}

} // namespace engine
