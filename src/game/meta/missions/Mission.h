#pragma once

#include "game/meta/goals/GoalText.h"

#include <memory>

namespace game {

class IMission;

using MissionTitle = GoalText;

/// One task of a set, as it is stored and sent.
struct Mission {
    /// A single-run task starts again from 0 after a run that did not complete it.
    enum class Complete { SingleRun, MultipleRun };
    enum class SkipBy { Ads, Coins };

    int missionId = 0;
    Complete finishIn = Complete::SingleRun;
    int collectCount = 0;
    int currentCount = 0;
    /// The name of a class in MissionTypes.cpp.
    std::string collectionType;
    MissionTitle title;
    int missionType = 0;
    int status = 0;

    /// Empty for an unknown type. It counts straight into this record, which must not move from then on.
    IMission* GetObject();
    void Fields(engine::JsonFields& f);

private:
    std::shared_ptr<IMission> task;
};

} // namespace game
