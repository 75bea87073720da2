#pragma once

#include "engine/ui/Widgets.h"
#include "game/backend/models/RewardModels.h"
#include "game/shop/offers/INotification.h"
#include "game/ui/framework/ScreenBase.h"

namespace game {

/// The daily login reward. Its object is active from the start with nothing to see: it waits for its turn in the
/// home screen's queue, asks the server, and shows itself at most once in a launch.
class NewDailyRewardScreen : public ScreenBase, public INotification {
public:
    static inline Event<> OnRewardCollected;

    void ShowNotification(Action onClose) override;
    void Close() override;
    void Deactivate() override;

    /// `onCompletion` is told whether a reward was claimed.
    void CheckForDailyReward(Callback<bool> onCompletion) { _onCompletionCallback = std::move(onCompletion); }
    /// The pop-up's other face, which only informs.
    void ShowPetFoodReward(int count);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDetails(const DailyRewardResponse& reply);
    void ShowFace(bool isDailyReward, std::size_t icon, int count);
    Routine CountDown();
    void Claim();
    void OnClaimed();
    void GiveUp(std::string_view reason);

    Ref<Object> popUpObj, rewardHeading, freeRewardHeading;
    Ref<engine::ui::Text> dayText, rewardCountText, bottomMessage;
    Ref<engine::ui::Image> mainRewardIcon, countRewardIcon;
    /// By reward type.
    std::vector<engine::ui::Sprite> allMainRewardIconSprites, allCountRewardIconSprites;

    std::optional<DailyReward> m_currentReward;
    bool _isdailyReward = true;
    Callback<bool> _onCompletionCallback;
    Action OnNotificationClose;
};

} // namespace game
