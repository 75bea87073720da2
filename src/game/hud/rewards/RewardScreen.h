#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

struct RewardAdResponse;

enum class eRewardPopuptype { normal, dailyReward, petFoodReward, facebookReward, rewardAd };

/// Shows a reward, and credits it when the player collects it; there is no other way to close it. Each set-up opens
/// the pop-up by itself, and its callback runs shortly after the collect. Reached as `UIHandler::rewardScreen`.
class RewardScreen : public ScreenBase {
public:
    static inline Event<> OnRewardCollected;

    /// For a tier of the day's lamp task: 0 is bronze.
    void SetUpRewardScreen(int tier, Action onCollected);
    void SetUpAdRewardScreen(const RewardAdResponse& reply, Action onCollected);
    void ShowPetFoodRewardPopUp(int petFoodCount, Action onCollected);
    void ShowFacebookReardPopUp(Action onCollected);
    void OnCollectBtnPressed();

private:
    using Sprite = engine::ui::Sprite;

    /// The numbers that daily tasks and ad rewards give them.
    enum class Item { HeadStart = 1, Feather, Carpet, Coins };

    void Bind(Binder& scene) override;
    void SetItem(Item newItem, int newCount);
    void ShowIcons(const Sprite& large, const Sprite& small);
    void Open(eRewardPopuptype newKind, Action onCollected);
    void Credit();
    static void Grant(Item item, int count);

    std::vector<Sprite> itemIconsSpriteList, smallIconsSpriteList, carpetIconSpriteList;
    /// For three items, and for one.
    Ref<Object> rewardPanel1, rewardPanel2;
    Ref<Object> subTitle;
    Ref<engine::ui::Text> titleText, coinCountText, petFoodCountText, carpetCountText, itemCount;
    Ref<engine::ui::Image> rewardIcon2, smallIcon2;

    eRewardPopuptype kind = eRewardPopuptype::normal;
    Item item{};
    int count = 0;
    int currentTaskId = 0;
    Action itemCollectedCallBack;
};

} // namespace game
