/*
 * Keeps the signed-in user's id and token the same in memory and in storage. Requests take both
 * from GameVariables, so Restore has to run before the first identified one, and later changes go
 * through Set.
 */
#include "game/backend/rest/Identity.h"

#include "engine/saves/Preferences.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/services/analytics/AnalyticManager.h"
#include "platform/SecretStore.h"

namespace game {

namespace {

using engine::Preferences;

constexpr char TOKEN_KEY[] = "accessToken";

} // namespace

void Identity::Restore() {
    platform::SecretStore& secrets = platform::Services::Secrets();
    // An earlier version kept the token among the preferences.
    if (secrets.Get(TOKEN_KEY).empty())
        secrets.Set(TOKEN_KEY, Preferences::GetString(TOKEN_KEY));
    // Removed even if the secret store already had a token, so that no copy stays among the
    // preferences.
    Preferences::DeleteKey(TOKEN_KEY);

    GameVariables::UserId = Preferences::GetInt(GameConstants::PreferenceKey::UserId);
    GameVariables::accessToken = secrets.Get(TOKEN_KEY);
}

void Identity::Set(int userId, const std::string& accessToken) {
    GameVariables::UserId = userId;
    GameVariables::accessToken = accessToken;
    platform::Services::Secrets().Set(TOKEN_KEY, accessToken);
    Preferences::SetInt(GameConstants::PreferenceKey::UserId, userId);
    Preferences::Save();
}

void Identity::SignIn(int userId, const std::string& accessToken, int loginType) {
    // Written before Set, whose closing Preferences::Save then covers it as well.
    Preferences::SetInt("loginType", loginType);
    Set(userId, accessToken);
    AnalyticManager::Initialize(userId);
}

void Identity::Clear() {
    // Id 0 stands for signed out; the stored "loginType" is kept.
    Set(0, "");
}

} // namespace game
