/*
 * Declares the tab that draws the manager's current set and pays out its reward.
 */
#pragma once

#include "game/meta/goals/BaseTab.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class MissionManager;
class MissionUI;

/// The current set's tasks and its reward.
class MissionTab : public BaseTab {
public:
    void Enable(MissionAndChallengeScreen& parent) override;
    void Disable() override { GetObject().SetActive(false); }

private:
    void Bind(Binder& scene) override;

    // Needs `manager`; runs on opening and again for a new set.
    void Initialize();
    // Needs a current set, which it reads without a test.
    void ShowRewardAndMissionCompletionState();
    void OnRewardClick();
    void OnRewardCollected();

    std::vector<Ref<MissionUI>> missionsUI;
    Ref<engine::ui::Button> rewardBtn;
    Ref<engine::ui::Image> rewardIcon;
    Ref<engine::ui::Text> missionReward, subMissionCompleteStatusTxt;

    // Taken from the parent screen in Enable.
    Ref<MissionManager> manager;
};

} // namespace game
