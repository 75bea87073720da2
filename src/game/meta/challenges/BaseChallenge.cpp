/*
 * Gives a challenge its manager before it starts listening, because completing it reports through
 * that manager.
 */
#include "game/meta/challenges/BaseChallenge.h"

#include "game/meta/challenges/ChallengeManager.h"

namespace game {

void BaseChallenge::Activate(ChallengeManager& manager) {
    challengeManager = manager;
    StartListening();
}

void BaseChallenge::OnCompleted() {
    challengeManager->UpdateChallengeToServer();
}

} // namespace game
