#pragma once

#include "game/meta/race/RunEventBaseController.h"

namespace game {

enum class BadRequestType;
struct RunEventPlayerMatched;
struct RunEventStats;

/// Keeps the race's record in step with its file and with the server.
class RunEventDataHandler : public RunEventBaseController {
public:
    void InitializeData();

    /// Asks whether another player's search has drawn this one into a race, and announces it.
    void CheckPlayerMatched();
    void MatchOpponent(int winDeclareTime, Action onSuccess = {}, Action onFailure = {});
    void FetchEventStats(Action onSuccess = {}, Action onFailure = {});
    /// Sends the player's score.
    void UpdateStats(Action onSuccess = {}, Action onFailure = {});

    /// Only a record that was loaded: a blank one must not replace a stored race.
    void SaveProgress();
    /// At the end of a matched run.
    void SaveAndUpdateProgress();

private:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { SaveProgress(); }

    void OnPlayerMatched(const RunEventPlayerMatched& reply);
    void OnNotMatched(const RunEventPlayerMatched& reply);
    void AnnounceMatch();
    void OnUpdateRefused(BadRequestType code, Action onSuccess, Action onFailure);
    /// Takes the next stats into the record, unless the race that they were asked for is gone by then.
    void AwaitStats(Callback<const RunEventStats&> onApplied, Callback<BadRequestType> onFailure);

    bool isLoaded = false;
};

} // namespace game
