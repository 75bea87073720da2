/*
 * Builds the parameters of a request, encodes them for a URL, and makes versions of requests and
 * replies that can be logged. Masking goes by name alone, through one list shared by both
 * directions.
 */
#include "game/backend/rest/Parameters.h"

#include "engine/net/Url.h"
#include "game/backend/config/Settings.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"

namespace game {

namespace {

using engine::Json;

constexpr char MASK[] = "xxxxx";
// Names of request parameters and of reply members alike. A new secret has to be added here, or
// its value will appear in the log.
constexpr std::string_view SECRETS[] = {
    "applicationKey", "access_token",   "accessToken", "facebook_access_token", "account_id",     "device_id",
    "device_token",   "game_center_id", "google_id",   "android_push_token",    "ios_push_token", "iap_data",
    "games_token",
};

bool IsSecret(std::string_view name) {
    return std::ranges::find(SECRETS, name) != std::end(SECRETS);
}

Json WithoutSecrets(const Json& value) {
    // Plain values and empty containers have nothing to descend into.
    if (value.Items().empty() && value.Members().empty())
        return value;
    Json masked;
    for (const Json& item : value.Items())
        masked.Add(WithoutSecrets(item));
    // A secret member is replaced whole, whatever it contains: {"user_id":7,"accessToken":"abc"}
    // becomes {"user_id":7,"accessToken":"xxxxx"}.
    for (const auto& [name, member] : value.Members())
        masked.Set(name, IsSecret(name) ? MASK : WithoutSecrets(member));
    return masked;
}

engine::Global<std::string> applicationKey;

} // namespace

const std::string& RestApiConstants::APPICATION_KEY_VALUE() {
    // Read from the settings on first use, then kept for later requests.
    if (applicationKey->empty())
        applicationKey = LoadSettings<ServerEndpoint>().applicationKey;
    return applicationKey;
}

Parameters Parameters::Anonymous() {
    return Parameters().Add(RestApiConstants::APPLICATION_KEY, RestApiConstants::APPICATION_KEY_VALUE());
}

Parameters Parameters::Identified() {
    // Both values are turned into text now, so parameters built before a sign-in keep the old
    // identity.
    return Anonymous().Add("user_id", *GameVariables::UserId).Add("access_token", *GameVariables::accessToken);
}

std::string Parameters::Query() const {
    std::string query;
    // Keys and values are both escaped, so an '&' inside a value cannot begin another parameter.
    for (const auto& [key, value] : entries)
        query += (query.empty() ? "" : "&") + engine::UrlEncode(key) + '=' + engine::UrlEncode(value);
    return query;
}

Parameters Parameters::Masked() const {
    Parameters masked = *this;
    // An empty secret stays empty, which lets the log show that it was missing.
    for (auto& [key, value] : masked.entries)
        if (IsSecret(key) && !value.empty())
            value = MASK;
    return masked;
}

std::string MaskedReply(std::string_view body) {
    // There is no telling where the secrets are in a reply that was cut short.
    const engine::Result<Json> json = Json::Parse(body);
    // Text that does not parse is reduced to its length.
    return json ? WithoutSecrets(*json).Dump() : fmt::format("({} bytes that are not JSON)", body.size());
}

} // namespace game
