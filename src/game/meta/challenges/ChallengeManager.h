#pragma once

#include "game/meta/goals/BaseMissionAndChallengeManager.h"

namespace game {

class IChallenge;
struct ChallengeResponse;
struct UpdateChallengeList;

/// Owns the list of challenges. It is fetched once; from then on the file is the truth, and the server is only told.
class ChallengeManager : public BaseMissionAndChallengeManager {
public:
    /// After a reward has been claimed.
    static inline Event<> onUpdate;

    static Ref<ChallengeManager> GetInstance() { return engine::FindSingleton<ChallengeManager>(); }

    /// In display order. Those of an unknown kind are left out, but stay in the file.
    std::vector<Ref<IChallenge>> PlayableChallenges() const;
    /// A list has been read or fetched, even if none of it is playable.
    bool HasList() const { return challenges != nullptr; }

    /// `SetUpData`, for a player who is signed in.
    void Fetch() override;
    void SetUpData();
    void UpdateChallengeToServer();
    void SaveToDisk() const;
    void OnCtaButtonPressed() override;

    /// Runs when the list has come from the server.
    Action onFetched;

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { SaveToDisk(); }
    void OnGameOver() override { UpdateChallengeToServer(); }

    bool LoadData();
    void RequestChallengeList();
    void OnChallengeList(const ChallengeResponse& reply);
    void InitializeChallenge();

    std::shared_ptr<UpdateChallengeList> challenges;
};

} // namespace game
