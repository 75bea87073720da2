#pragma once

#include "engine/scene/Template.h"
#include "game/meta/goals/BaseTab.h"

namespace game {

class ChallengeManager;

/// A row for every challenge, made when the tab opens.
class ChallengeTab : public BaseTab {
public:
    void Enable(MissionAndChallengeScreen& parent) override;
    void Disable() override;

private:
    void Bind(Binder& scene) override;
    void Initialize();

    Ref<Object> containerRoot;
    engine::Template rowTemplate;

    Ref<ChallengeManager> manager;
};

} // namespace game
