#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

class MissionUI;

/// The current set's tasks on the pause screen.
class MissionPause : public Component {
public:
    void Initialize();

private:
    void Bind(Binder& scene) override;

    void ShowMissionComingMessage();
    void ShowOnMissionSetComplete();

    std::vector<Ref<MissionUI>> missionUis;
    Ref<Object> missionCompleteTint;
    Ref<engine::ui::Text> messageTxt;
};

} // namespace game
