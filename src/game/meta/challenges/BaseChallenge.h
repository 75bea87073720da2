#pragma once

#include "game/meta/challenges/Challenge.h"
#include "game/meta/goals/CountingGoal.h"

namespace game {

class ChallengeManager;

/// A challenge as its manager and its row see it.
class IChallenge : public CountingGoal {
public:
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual bool Rewarded() const = 0;
    virtual std::shared_ptr<BaseReward> GetReward() const = 0;
    virtual void MakeRewarded() = 0;
    virtual void Activate(ChallengeManager& manager) = 0;

protected:
    using CountingGoal::CountingGoal;
};

/// A challenge over its `Challenge` record. Each type adds only what it listens to.
class BaseChallenge : public IChallenge {
public:
    explicit BaseChallenge(Challenge& record)
        : IChallenge(record.currentCount, record.targetCount, record.status), record(record) {}

    /// Of the type that the record names; empty for an unknown one.
    static std::unique_ptr<BaseChallenge> Create(Challenge& record);

    std::string Title() const override { return record.title.GetText(); }
    std::string Description() const override { return record.description.GetText(record.targetCount); }
    bool Rewarded() const override { return record.rewarded != 0; }
    std::shared_ptr<BaseReward> GetReward() const override { return record.reward.GetObject(); }
    void MakeRewarded() override { record.rewarded = 1; }
    void Activate(ChallengeManager& manager) override;

private:
    void OnCompleted() override;

    Challenge& record;
    engine::Ref<ChallengeManager> challengeManager;
};

} // namespace game
