/*
 * Stores, checks and starts a set of tasks, and tells whether it is finished and claimed. The set
 * goes into a JSON file, while the ad choice and the claim mark are preferences; Forget clears all
 * three. Initialize relies on FindDefect having passed the set, because it dereferences each task.
 */
#include "game/meta/missions/MissionsSet.h"

#include "engine/base/Random.h"
#include "engine/saves/DataFolder.h"
#include "engine/saves/Preferences.h"
#include "engine/storage/Files.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/rewards/BaseReward.h"

namespace game {

namespace {

using engine::Preferences;

constexpr char FILE_NAME[] = "Mission";
/// The index of the task that an ad skips.
constexpr char AD_TASK_KEY[] = "MissionWatch";
constexpr char REWARDED_KEY[] = "MissionRewarded";
// Lies below every index, so it cannot be mistaken for a task.
constexpr int NOT_CHOSEN = -1;
constexpr int STATUS_OPEN = 1;

} // namespace

std::shared_ptr<BaseReward> MissionReward::GetObject() const {
    return BaseReward::Create(rewardType, rewardCount);
}

std::string MissionReward::ToString() const {
    return fmt::format("[MissionReward] ::: {}::{}", rewardType, rewardCount);
}

std::optional<MissionsSet> MissionsSet::ReadFromDisk() {
    const auto file = engine::DataFolder::Path(FILE_NAME);
    std::optional<MissionsSet> set = engine::LoadJsonFile<MissionsSet>(file);
    // A missing file has no defect to report and simply gives an empty result.
    if (const std::string defect = set ? set->FindDefect() : ""; !defect.empty()) {
        engine::SetFileAside(file, defect);
        set.reset();
    }
    return set;
}

void MissionsSet::Forget() {
    engine::RemoveFile(engine::DataFolder::Path(FILE_NAME));
    Preferences::DeleteKey(AD_TASK_KEY);
    ForgetRewarded();
}

void MissionsSet::WriteToDisk() const {
    engine::SaveJsonFile(engine::DataFolder::Path(FILE_NAME), *this);
}

std::string MissionsSet::FindDefect() const {
    if (subMissions.empty() || TotalSubMissions() > MAX_SUB_MISSIONS)
        return fmt::format("it has {} tasks", TotalSubMissions());
    if (!reward.GetObject())
        return fmt::format("the reward \"{}\" is unknown", reward.rewardType);
    // Each task is tried on a copy. A live object made in the set itself would be shared by the
    // copy that MakeCurrent takes, and would go on counting into the old record.
    for (Mission trial : subMissions)
        if (trial.collectCount <= 0 || !trial.GetObject())
            return fmt::format("the task \"{}\" is unknown or has no target", trial.collectionType);
    return {};
}

void MissionsSet::Initialize(MissionManager& manager) {
    int adTask = Preferences::GetInt(AD_TASK_KEY, NOT_CHOSEN);
    // Drawn only when no choice is stored, so a restart offers the ad for the same task as before.
    if (adTask == NOT_CHOSEN)
        adTask = engine::Random::Range(0, TotalSubMissions());
    Preferences::SetInt(AD_TASK_KEY, adTask);
    for (int index = 0; index < TotalSubMissions(); ++index) {
        IMission& task = *subMissions.at(index).GetObject();
        task.Activate(manager);
        task.SetSkipData(index == adTask ? Mission::SkipBy::Ads : Mission::SkipBy::Coins, coinToSkip);
    }
}

bool MissionsSet::CheckMissionSetComplete() {
    const bool isComplete = TotalSubMissionsCompleted() == TotalSubMissions();
    status = isComplete ? IMission::STATUS_COMPLETE : STATUS_OPEN;
    // Lets the next set draw afresh. A leftover index of 2 would lie outside a set of two tasks,
    // and none of them could be skipped with an ad.
    if (isComplete)
        Preferences::SetInt(AD_TASK_KEY, NOT_CHOSEN);
    return isComplete;
}

// Compares the counts, where CheckMissionSetComplete goes by status: 10 of 10 and 4 of 5 is false.
bool MissionsSet::IsCompleted() const {
    return std::ranges::all_of(subMissions, [](const Mission& task) { return task.currentCount >= task.collectCount; });
}

int MissionsSet::TotalSubMissionsCompleted() const {
    return static_cast<int>(std::ranges::count(subMissions, IMission::STATUS_COMPLETE, &Mission::status));
}

bool MissionsSet::IsRewarded() const {
    // A mark alone is not enough, so a set dealt again under the same id with fresh counts is not
    // taken as claimed.
    return IsCompleted() && Preferences::HasKey(REWARDED_KEY) && Preferences::GetInt(REWARDED_KEY) == id;
}

void MissionsSet::MakeRewarded() const {
    Preferences::SetInt(REWARDED_KEY, id);
}

void MissionsSet::ForgetRewarded() {
    Preferences::DeleteKey(REWARDED_KEY);
}

} // namespace game
