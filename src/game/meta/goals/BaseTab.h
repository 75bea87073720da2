#pragma once

#include "game/Engine.h"

namespace game {

class MissionAndChallengeScreen;

/// A page of the missions screen.
class BaseTab : public Component {
public:
    virtual void Enable(MissionAndChallengeScreen& parent) = 0;
    virtual void Disable() = 0;

protected:
    void Bind(Binder& scene) override;
    /// Until the server has sent something to show, the page says that it is loading, or offline.
    void ShowContent(bool hasContent) const;

private:
    Ref<Object> content, loadingLook, offlineLook;
};

} // namespace game
