/*
 * Shows a reward and adds it to the profile when the player collects it. Each public entry fills
 * in the item or the fixed amounts and passes its kind and callback to Open, which picks the panel
 * and titles. Nothing is granted until the collect button is pressed: Credit then chooses by the
 * kind what to add, the profile is uploaded, and the callback follows after a short delay. The
 * kind, item and count set at opening must therefore stay unchanged until then.
 */
#include "game/hud/rewards/RewardScreen.h"

#include "engine/base/Saturating.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/models/RewardModels.h"
#include "game/backend/modules/PowerUpModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/hud/rewards/OutfitPicture.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(RewardScreen);

namespace {

constexpr int SOCIAL_LOGIN_COINS = 5000;
constexpr int SOCIAL_LOGIN_FEATHERS = 10;
constexpr int SOCIAL_LOGIN_CARPETS = 10;
constexpr float CALLBACK_DELAY = 0.3f;

void ReportPetFood(int count) {
    AnalyticManager::ReportWithoutDesignEvent(AnalyticParameterName::Pet_Food, AnalyticParameterName::Reward, count);
}

} // namespace

void RewardScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.RequiredValue("itemIconsSpriteList", itemIconsSpriteList);
    scene.RequiredValue("smallIconsSpriteList", smallIconsSpriteList);
    scene.RequiredValue("carpetIconSpriteList", carpetIconSpriteList);
    scene.Field("titleText", titleText);
    scene.Field("subTitle", subTitle);
    scene.Field("rewardPanel1", rewardPanel1);
    scene.Field("coinCountText", coinCountText);
    scene.Field("petFoodCountText", petFoodCountText);
    scene.Field("carpetCountText", carpetCountText);
    scene.Field("rewardPanel2", rewardPanel2);
    scene.Field("rewardIcon2", rewardIcon2);
    scene.Field("smallIcon2", smallIcon2);
    scene.Field("itemCount", itemCount);
    engine::ui::BindClick(scene, "collectBtn", {this, &RewardScreen::OnCollectBtnPressed});
}

void RewardScreen::SetUpRewardScreen(int tier, Action onCollected) {
    const TaskData task = DailyTaskRewardData::GetStoredTask(static_cast<eAllLampTypes>(tier));
    // Kept for Credit, which casts it back to mark the same task as completed.
    currentTaskId = tier;
    SetItem(static_cast<Item>(task.itemId), task.itemCount);
    // Carpets have a picture for each outfit, so this replaces the icons that SetItem has just
    // chosen, with the same picture in both places.
    if (item == Item::Carpet)
        ShowIcons(OfCurrentOutfit(carpetIconSpriteList), OfCurrentOutfit(carpetIconSpriteList));
    Open(eRewardPopuptype::dailyReward, std::move(onCollected));
}

void RewardScreen::SetUpAdRewardScreen(const RewardAdResponse& reply, Action onCollected) {
    Log::Print("rewardAdResponse.reward_type {}", engine::EnumName(reply.reward_type));
    Log::Print("rewardAdResponse.reward_count {}", reply.reward_count);
    const auto offered = static_cast<Item>(reply.reward_type);
    // Ads never pay coins.
    SetItem(offered == Item::Coins ? Item{} : offered, reply.reward_count);
    Open(eRewardPopuptype::rewardAd, std::move(onCollected));
}

void RewardScreen::ShowPetFoodRewardPopUp(int petFoodCount, Action onCollected) {
    // The pet food count is shown and granted as feathers.
    SetItem(Item::Feather, petFoodCount);
    Open(eRewardPopuptype::petFoodReward, std::move(onCollected));
}

// Fills the three-amount panel from the same constants that Credit grants, so the two agree. The
// single item and its count are left alone, as this kind does not use them.
void RewardScreen::ShowFacebookReardPopUp(Action onCollected) {
    coinCountText->SetText(CountText(SOCIAL_LOGIN_COINS));
    petFoodCountText->SetText(CountText(SOCIAL_LOGIN_FEATHERS));
    carpetCountText->SetText(CountText(SOCIAL_LOGIN_CARPETS));
    Open(eRewardPopuptype::facebookReward, std::move(onCollected));
}

void RewardScreen::SetItem(Item newItem, int newCount) {
    item = newItem;
    count = newCount;
    itemCount->SetText(CountText(count));
    // An item outside the range gets blank icons, because its index could fall outside the lists.
    // Items count from 1, so item 1 takes entry 0, and both lists need an entry for each item up
    // to Coins.
    if (item < Item::HeadStart || item > Item::Coins)
        return ShowIcons({}, {});
    const int index = static_cast<int>(item) - 1;
    ShowIcons(itemIconsSpriteList.at(index), smallIconsSpriteList.at(index));
}

void RewardScreen::ShowIcons(const Sprite& large, const Sprite& small) {
    rewardIcon2->SetSprite(large);
    smallIcon2->SetSprite(small);
}

void RewardScreen::Open(eRewardPopuptype newKind, Action onCollected) {
    // Decides the layout here and the payment later: only the social login shows the first panel,
    // and only the VIP bonus has a subtitle.
    kind = newKind;
    itemCollectedCallBack = std::move(onCollected);
    const bool isVipBonus = kind == eRewardPopuptype::petFoodReward;
    rewardPanel1->SetActive(kind == eRewardPopuptype::facebookReward);
    rewardPanel2->SetActive(kind != eRewardPopuptype::facebookReward);
    titleText->SetKey(isVipBonus ? "VIP_BONUS" : "REWARDS");
    subTitle->SetActive(isVipBonus);
    // On the factory's list it keeps the back key from the screen below.
    ScreenFactory::Instance()->Activate(*this);
}

void RewardScreen::OnCollectBtnPressed() {
    // Comes before the upload, so that the profile sent already holds the reward.
    Credit();
    // A further press before the next reward is set up finds this kind and grants nothing.
    kind = eRewardPopuptype::normal;
    UserDetailsModule::UploadUserData();
    // The callback is moved out of the member, so a reward opened during the 0.3 seconds can store
    // its own without replacing the one still waiting.
    engine::CallAfter(CALLBACK_DELAY, std::exchange(itemCollectedCallBack, {}));
    OnRewardCollected.Raise();
    OnBackKeyPressed();
}

void RewardScreen::Credit() {
    switch (kind) {
        case eRewardPopuptype::dailyReward:
            DailyTaskRewardData::UpdateTaskcompletion(static_cast<eAllLampTypes>(currentTaskId));
            Grant(item, count);
            break;
        case eRewardPopuptype::petFoodReward:
            PowerUpModule::ClaimPetFood();
            Grant(item, count);
            ReportPetFood(count);
            break;
        case eRewardPopuptype::facebookReward:
            Grant(Item::Coins, SOCIAL_LOGIN_COINS);
            Grant(Item::Feather, SOCIAL_LOGIN_FEATHERS);
            Grant(Item::Carpet, SOCIAL_LOGIN_CARPETS);
            ReportPetFood(SOCIAL_LOGIN_FEATHERS);
            break;
        case eRewardPopuptype::rewardAd: Grant(item, count); break;
        case eRewardPopuptype::normal: break;
    }
}

// Each sum stops at its type's limit instead of wrapping round. An item without a case here, such
// as the empty one that replaces coins from an ad, changes nothing.
void RewardScreen::Grant(Item item, int count) {
    UserData& profile = UserDetail::Profile();
    switch (item) {
        case Item::HeadStart: engine::AddSaturating(profile.headStartCount, count); break;
        case Item::Feather: engine::AddSaturating(profile.FeatherCount, count); break;
        case Item::Carpet: engine::AddSaturating(profile.carpetCount, count); break;
        case Item::Coins:
            engine::AddSaturating(profile.coinCount, count);
            // Reported after the addition, so the balance sent includes the reward.
            AnalyticManager::ReportCoinsIncreased(profile.coinCount, CoinIncreasedTriggerPoint::RewardScreen, count);
            break;
    }
}

} // namespace game
