#pragma once

#include "game/meta/goals/GoalProgressBar.h"

namespace game {

class IChallenge;

/// The row of one challenge. Its end shows the reward, then the button that claims it, then "completed".
class ChallengeUI : public Component {
public:
    void Initialize(IChallenge& shown);

private:
    void Bind(Binder& scene) override;

    void SetUp();
    void SetRewardData();
    void OnRewardClick();
    void OnRewardCollected();

    Ref<engine::ui::Text> title, description, rewardCount;
    GoalProgressBar progress;
    Ref<engine::ui::Image> rewardIcon;
    Ref<Object> rewardRoot, claimRewardBtn, completedTxt;

    Ref<IChallenge> challenge;
};

} // namespace game
