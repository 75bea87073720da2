#pragma once

#include "game/backend/rest/ResponseMessage.h"
#include "game/meta/missions/Mission.h"

namespace game {

class BaseReward;
class MissionManager;

struct MissionReward {
    std::string rewardType;
    int rewardCount = 0;

    /// Empty for an unknown type.
    std::shared_ptr<BaseReward> GetObject() const;
    /// For the log.
    std::string ToString() const;
    void Fields(engine::JsonFields& f) { f("rewardType", rewardType)("rewardCount", rewardCount); }
};

/// The tasks that the player works on at one time, and the reward for finishing them all.
struct MissionsSet {
    /// As many as the screens have rows for.
    static constexpr int MAX_SUB_MISSIONS = 3;

    int id = 0;
    std::vector<Mission> subMissions;
    int coinToSkip = 0;
    int status = 0;
    MissionReward reward;

    /// Empty when there is no file, or no playable set in it.
    static std::optional<MissionsSet> ReadFromDisk();
    void WriteToDisk() const;
    /// The file and what is noted of its set.
    static void Forget();

    /// Why this version of the game cannot play the set; empty when it can.
    std::string FindDefect() const;
    /// Starts the tasks, and picks the one that an ad can skip.
    void Initialize(MissionManager& manager);
    /// Also brings `status` up to date.
    bool CheckMissionSetComplete();

    bool IsCompleted() const;
    int TotalSubMissions() const { return static_cast<int>(subMissions.size()); }
    int TotalSubMissionsCompleted() const;

    // The mark is a preference, since the file holds just what the server knows.
    bool IsRewarded() const;
    void MakeRewarded() const;
    static void ForgetRewarded();

    void Fields(engine::JsonFields& f) {
        f("id", id)("subMissions", subMissions)("coinToSkip", coinToSkip)("status", status)("reward", reward);
    }
};

struct MissionResponse : ResponseMessage {
    std::vector<MissionsSet> missionsSet;

    void Fields(engine::JsonFields& f) { f("missionsSet", missionsSet); }
};

struct SetMissionUpdate {
    std::vector<MissionsSet> missionsSet;

    static SetMissionUpdate GetResponseData(const MissionsSet& set) { return {{set}}; }
    void Fields(engine::JsonFields& f) { f("missionsSet", missionsSet); }
};

} // namespace game
