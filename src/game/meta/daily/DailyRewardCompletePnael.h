#pragma once

#include "engine/ui/Widgets.h"
#include "game/ui/framework/ScreenBase.h"

namespace game {

/// The claim panel for the items of the day. `DailyRewardTimer` has no such reward at present, so it never opens.
class DailyRewardCompletePnael : public ScreenBase {
public:
    static inline Event<int /*rewardType*/, int /*rewardCount*/> onClaimDailyReward;
    static inline Event<> onCoinValueChange;

    /// Type 1 is coins; any other is head starts.
    void SetDetail(int rewardType, int rewardCount, int rewardId);
    /// Only over the result screen, or when offline.
    void DeactivateScreen();
    Routine CloseSoon();
    void ResetCoinPosition() { coins.Reset(); }
    void ResetHeadStartData() { headStart.Reset(); }

private:
    /// Icons that fly in from one place when their panel is shown.
    struct FlyIn {
        Ref<Object> panel;
        std::vector<Ref<ScreenTransitions>> icons;

        void Reset() const;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    Routine WatchConnection();

    FlyIn coins, headStart;
    Ref<engine::ui::Image> rewardImage;
    std::vector<engine::ui::Sprite> rewarSprite;
    Ref<engine::ui::Text> rewardCountText;
    Ref<engine::ui::Button> claimBtn;
    Ref<Object> noInternetPanel;
};

} // namespace game
