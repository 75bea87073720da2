/*
 * Makes the session id from the user id followed by the wall-clock time, and collects run lengths
 * along with the longest.
 */
#include "game/services/device/SessionManager.h"

#include "engine/dates/DateTime.h"
#include "engine/saves/Preferences.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"

namespace game {

void SessionManager::CreateSessionId(int userId) {
    std::string stamp = engine::WallClock::Now().Format("yyMMddHHmmssfff");
    stamp.pop_back(); // Hundredths of a second are enough.
    sessionId = std::to_string(userId) + stamp;
}

void SessionManager::CreateSessionId() {
    CreateSessionId(GameVariables::UserId);
}

const std::string& SessionManager::GetSessionId() {
    // User id 0 puts a 0 in front. While the stored user id is 0 as well, the new id also starts
    // with 0 and the next call makes another.
    if (sessionId.starts_with('0'))
        CreateSessionId(engine::Preferences::GetInt(GameConstants::PreferenceKey::UserId));
    return sessionId;
}

void SessionManager::AddGameSessionInfo(int seconds) {
    gameplaySessionTime.push_back(seconds);
    maxSessionTime = std::max(maxSessionTime, seconds);
}

void SessionManager::ClearSessionData() {
    gameplaySessionTime.clear();
    maxSessionTime = 0;
}

} // namespace game
