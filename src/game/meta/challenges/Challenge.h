#pragma once

#include "game/backend/rest/ResponseMessage.h"
#include "game/meta/goals/GoalText.h"

namespace game {

class BaseReward;
class IChallenge;

using ChallengeTextField = GoalText;
using ChallengeDescription = GoalText;

struct ChallengeReward {
    std::string rewardType;
    int count = 0;

    /// Empty for an unknown type.
    std::shared_ptr<BaseReward> GetObject() const;
    void Fields(engine::JsonFields& f) { f("rewardType", rewardType)("count", count); }
};

/// A long-running goal with a reward of its own, as it is stored and sent.
struct Challenge {
    int id = 0;
    int targetCount = 0;
    int currentCount = 0;
    ChallengeTextField title;
    ChallengeDescription description;
    /// The name of a class in ChallengeTypes.cpp.
    std::string challengeType;
    ChallengeReward reward;
    int status = 0;
    int rewarded = 0;

    /// Empty when this version of the game cannot play it. It counts straight into this record, which must not move
    /// from then on.
    IChallenge* GetObject();
    void Fields(engine::JsonFields& f);

private:
    std::shared_ptr<IChallenge> task;
};

struct UpdateChallengeList {
    std::vector<Challenge> challengesSet;

    void Fields(engine::JsonFields& f) { f("challengesSet", challengesSet); }
};

struct ChallengeResponse : ResponseMessage {
    std::vector<Challenge> challengesSet;

    void Fields(engine::JsonFields& f) { f("challengesSet", challengesSet); }
};

} // namespace game
