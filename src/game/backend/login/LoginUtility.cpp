/*
 * Keeps the launch count and the sign-in gate in the preferences, where `UserLogin` adds to the
 * one and asks about the other. Counting up can open the gate, and counting down to 0 shuts it.
 */
#include "game/backend/login/LoginUtility.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "game/core/common/GameConstants.h"

namespace game::LoginUtility {

using engine::Preferences;
using GameConstants::PreferenceKey::BuildLaunch;
using GameConstants::PreferenceKey::SessionCount;

bool CanLogin() {
    return Preferences::GetBool(BuildLaunch);
}

void UnblockForLogin() {
    Preferences::SetBool(BuildLaunch, true);
}

void UpdateSession() {
    const int earlier = GetSessionCount();
    Preferences::SetInt(SessionCount, engine::SaturatingSum(earlier, 1));
    // From 0 the count becomes 1 and the gate stays as it was; from 1 it becomes 2 and the gate
    // opens.
    if (earlier >= 1)
        UnblockForLogin();
}

void DecrementSessionCount() {
    const int remaining = std::max(GetSessionCount() - 1, 0);
    Preferences::SetInt(SessionCount, remaining);
    // A count of 2 falls to 1 and leaves the gate alone.
    if (remaining == 0)
        Preferences::SetBool(BuildLaunch, false);
}

int GetSessionCount() {
    return Preferences::GetInt(SessionCount);
}

} // namespace game::LoginUtility
