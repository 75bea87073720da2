#pragma once

#include "game/meta/goals/BaseMissionAndChallengeManager.h"
#include "game/meta/rewards/BaseReward.h"

#include <deque>

namespace game {

class IMission;
struct MissionResponse;
struct MissionsSet;

/// Owns the current mission set. A finished set is held back until its reward is claimed; reporting it then makes
/// the server deal the next.
class MissionManager : public BaseMissionAndChallengeManager {
public:
    static Ref<MissionManager> GetInstance() { return engine::FindSingleton<MissionManager>(); }

    /// Empty until one has been read or fetched.
    MissionsSet* CurrentMission() const { return current.get(); }

    /// `LoadData`, for a player who is signed in.
    void Fetch() override;
    void LoadData();
    void SaveData() const;
    void UpdateMission();
    void CheckMissionState(Action whenFetched);

    void OnMissionComplete(IMission& mission);
    void OnCtaButtonPressed() override;

    std::deque<std::shared_ptr<BaseReward>> RewardQueue;
    /// Runs whenever a new set has come from the server.
    Action onComplete;

private:
    void OnStart() override { LoadData(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { SaveData(); }
    void OnGameOver() override { UpdateMission(); }

    void GetMission();
    void OnMissionList(const MissionResponse& reply);
    void MakeCurrent(const MissionsSet& set);
    void ShowSubMissionToastMessage(const IMission& mission) const;
    void ShowMissionCompleteToastMessage() const;

    std::shared_ptr<MissionsSet> current;
};

} // namespace game
