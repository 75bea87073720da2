#pragma once

#include "game/meta/race/RunEventBaseController.h"

namespace game {

class WorldCurver;

/// Decides what the player is told about the race, and marks the opponent's best run on the track.
class RunEventPlayerStateController : public RunEventBaseController {
public:
    /// For a record that has just been loaded.
    void InitializePlayerState();
    void CheckState();

    /// Only while the opponent leads.
    void ShowInGame();
    bool CanShowHighScore();
    void OnGameOver();

private:
    void OnCreate() override;

    void CheckPlayedInTime();
    void CompareScores();
    void SetCameraCurve(float strength);
    Routine Bend(float strength);
    Routine WatchMarker(float markerZ);

    Ref<WorldCurver> _cameraWorldCurve;
    /// A player who is behind hears so once per launch, even without a new run.
    bool _newLaunch = true;
    RoutineHandle bending, watching;
};

} // namespace game
