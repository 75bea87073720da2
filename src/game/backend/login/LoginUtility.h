#pragma once

/// The gate that keeps automatic sign-in out of a player's first launch.
namespace game::LoginUtility {

bool CanLogin();
void UnblockForLogin();
/// Counts this launch; the second opens the gate.
void UpdateSession();
/// Takes this launch back, for a player who left during the tutorial.
void DecrementSessionCount();
int GetSessionCount();

} // namespace game::LoginUtility
