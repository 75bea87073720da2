/*
 * Turns stored challenge records into playable objects and names their JSON fields.
 */
#include "game/meta/challenges/Challenge.h"

#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/rewards/BaseReward.h"

namespace game {

std::shared_ptr<BaseReward> ChallengeReward::GetObject() const {
    return BaseReward::Create(rewardType, count);
}

IChallenge* Challenge::GetObject() {
    // The reward is built here only to see whether its type is known. A task once made is reused,
    // so its progress and listeners carry on.
    if (!task && targetCount > 0 && reward.GetObject())
        task = BaseChallenge::Create(*this);
    return task.get();
}

// The task is left out, since GetObject can build it again from these fields.
void Challenge::Fields(engine::JsonFields& f) {
    f("id", id)("targetCount", targetCount)("currentCount", currentCount)("title", title)("description", description);
    f("challengeType", challengeType)("reward", reward)("status", status)("rewarded", rewarded);
}

} // namespace game
