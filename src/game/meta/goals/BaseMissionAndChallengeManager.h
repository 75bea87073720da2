#pragma once

#include "game/Engine.h"

namespace game {

class MissionAndChallengeScreen;

/// Keeps goals in a file and on the server, and opens their screen for the home screen's missions button.
class BaseMissionAndChallengeManager : public Component {
public:
    /// Signed in to the backend in this launch, under a user id of the profile's.
    static bool IsSignedIn();

    virtual void OnCtaButtonPressed();
    /// Loads the goals, for a player who is signed in.
    virtual void Fetch() = 0;

    /// A request for a new list is on its way.
    bool IsListAsked() const { return listState == ListState::Asked; }
    /// The last request for a new list went wrong.
    bool HasListFailed() const { return listState == ListState::Failed; }
    /// There is nothing to show, and nothing has failed: the server answered the last request with an empty list, or
    /// the list that is held has nothing that this game can play.
    bool IsListEmpty() const { return listState == ListState::Empty; }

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
    /// Around each request for a new list.
    void NoteListAsked() { listState = ListState::Asked; }
    void NoteListAnswered(bool isOk) { listState = isOk ? ListState::None : ListState::Failed; }
    void NoteListEmpty() { listState = ListState::Empty; }

    Ref<MissionAndChallengeScreen> Panel;

private:
    enum class ListState { None, Asked, Failed, Empty };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine SaveOnceStopped(Action save);
    /// A player of the first session is signed in only by a screen that needs it, such as the leaderboard.
    Routine FetchOnSignIn();

    ListState listState = ListState::None;

    Ref<MissionAndChallengeScreen> panelScreen;
    RoutineHandle pendingSave;
};

} // namespace game
