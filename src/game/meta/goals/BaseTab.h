#pragma once

#include "game/Engine.h"

namespace game {

class BaseMissionAndChallengeManager;
class MissionAndChallengeScreen;

/// A page of the missions screen.
class BaseTab : public Component {
public:
    virtual void Enable(MissionAndChallengeScreen& parent) = 0;
    virtual void Disable() = 0;

protected:
    void Bind(Binder& scene) override;
    /// Until the server has sent something to show, the page says why: the player is not signed in, the list is on
    /// its way, it holds nothing to show, or it could not be had, in which case it is asked for again now and then.
    /// `source` may be empty.
    void ShowContent(bool hasContent, BaseMissionAndChallengeManager* source);

private:
    enum class Look { Content, Loading, Offline, SignIn, Empty };

    void Show(Look look) const;
    Routine AwaitContent(Ref<BaseMissionAndChallengeManager> source);

    Ref<Object> content, loadingLook, offlineLook, signInLook, emptyLook;
    RoutineHandle waiting;
};

} // namespace game
