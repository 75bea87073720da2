#pragma once

#include "engine/storage/Json.h"

namespace game {

/// The id of this launch for analytics, and the lengths of the runs played.
struct SessionManager {
    std::string sessionId;
    std::vector<int> gameplaySessionTime;
    int maxSessionTime = 0;

    void CreateSessionId(int userId);
    /// For the signed-in user.
    void CreateSessionId();
    /// An id that was made before the first sign-in is made anew.
    const std::string& GetSessionId();
    void AddGameSessionInfo(int seconds);
    void ClearSessionData();

    void Fields(engine::JsonFields& f) {
        f("sessionId", sessionId)
            .Counts()("gameplaySessionTime", gameplaySessionTime)("maxSessionTime", maxSessionTime);
    }
};

} // namespace game
