#pragma once

#include "game/meta/goals/GoalProgressBar.h"

namespace game {

class IMission;
struct MissionsSet;

/// The row of one task: its title, its progress and the button that skips it.
class MissionUI : public Component {
public:
    /// Gives each task of the set a row, and hides the rows left over. `onUpdate` runs after a skip.
    static void ShowSet(const std::vector<Ref<MissionUI>>& rows, MissionsSet* set, const Action& onUpdate);

    void Initialize(IMission& mission);
    void ListenerOnUpdate(Action action) { onUpdate = std::move(action); }
    /// Shows the number of the set in place of the task's own.
    void SetMissionId(int id);

private:
    void Bind(Binder& scene) override;

    void SetUp();
    void SetUpSkip();
    void MakeMissionComplete();
    void SkipWithCoins();
    void SkipWithAd();
    void MakeComplete();

    Ref<engine::ui::Text> title, missionCountTxt, coinToSkipTxt;
    GoalProgressBar progress;
    Ref<Object> completeNowBtn, coinLook, adLook, completeNowText;

    Ref<IMission> task;
    Action onUpdate;
};

} // namespace game
