#pragma once

#include "game/meta/goals/CountingGoal.h"
#include "game/meta/missions/Mission.h"

namespace game {

class MissionManager;

/// A task as its manager and its rows see it.
class IMission : public CountingGoal {
public:
    virtual std::string Title() const = 0;
    virtual Mission::Complete FinishIn() const = 0;
    virtual int Id() const = 0;
    virtual void Activate(MissionManager& manager) = 0;

    void SetSkipData(Mission::SkipBy skipUsing, int coinToSkip) {
        SkipUsing = skipUsing;
        CoinToSkip = coinToSkip;
    }
    void MakeToastMessageShown() { ToastMessageShown = true; }

    Mission::SkipBy SkipUsing = Mission::SkipBy::Coins;
    int CoinToSkip = 0;
    bool ToastMessageShown = false;

protected:
    using CountingGoal::CountingGoal;
};

/// A task over its `Mission` record. Each type adds only what it listens to.
class BaseMission : public IMission {
public:
    explicit BaseMission(Mission& record)
        : IMission(record.currentCount, record.collectCount, record.status), record(record) {}

    /// Of the type that the record names; empty for an unknown one.
    static std::unique_ptr<BaseMission> Create(Mission& record);

    std::string Title() const override { return record.title.GetText(record.collectCount); }
    Mission::Complete FinishIn() const override { return record.finishIn; }
    int Id() const override { return record.missionId; }
    void Activate(MissionManager& manager) override;

private:
    void OnRunEnded() override;
    void OnCompleted() override;

    Mission& record;
    engine::Ref<MissionManager> missionManager;
};

} // namespace game
