#pragma once

#include "game/Engine.h"

namespace game {

class MissionAndChallengeScreen;

/// Keeps goals in a file and on the server, and opens their screen for the home screen's missions button.
class BaseMissionAndChallengeManager : public Component {
public:
    virtual void OnCtaButtonPressed();

    bool IsFirstTimeFetched = false;

protected:
    /// Call it after activating goals, so that a run is reported only once they have all counted it.
    void ListenToGameOver();
    virtual void OnGameOver() = 0;
    /// The goals on the device are one player's. Another who signs in here takes up his own from the server, or the
    /// first player's progress would be reported as his. True once, when `ownerKey` names somebody else.
    static bool IsAnotherPlayersFile(const char* ownerKey);
    /// Calls `save` now, or, while a run is being played, as soon as the runner stops: a file that is made safe on
    /// the disk can hold a step up for several milliseconds.
    void SaveOutsideRuns(Action save);

    Ref<MissionAndChallengeScreen> Panel;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine SaveOnceStopped(Action save);

    Ref<MissionAndChallengeScreen> panelScreen;
    RoutineHandle pendingSave;
};

} // namespace game
