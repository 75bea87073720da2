#include "game/meta/daily/DailyRewardScreen.h"

#include "game/core/audio/AudioManager.h"
#include "game/hud/rewards/OutfitPicture.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyRewardCompletePnael.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/meta/daily/DailyTexts.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/widgets/SafeAreaBG.h"

namespace game {

REGISTER_COMPONENT(DailyRewardScreen);

namespace {

using Tasks = DailyTaskRewardData;

constexpr std::array allTitleKeyNames{"BRONZE_GOALS_TITLE", "SILVER_GOALS_TITLE", "GOLD_GOALS_TITLE"};

} // namespace

void DailyRewardScreen::Bind(Binder& scene) {
    using engine::ui::BindClick;
    ScreenBase::Bind(scene);
    for (int buttonId = 1; const char* id : {"bronzeBtn", "silverBtn", "goldBtn"})
        tierButtons.push_back(BindClick(scene, id, {this, [this, tab = buttonId++] { OnClickChallengeBtn(tab); }}));
    collectBtn = BindClick(scene, "collectBtn", {this, &DailyRewardScreen::HandleRewardCollectionBtnClicks});
    scene.Operation("ActivateClaimRewardScreen", {this, &DailyRewardScreen::ActivateClaimRewardScreen});
    scene.Field("lampImages", lampImages);
    scene.Field("tierLamp", tierLamp);
    scene.Field("rewardIcon", rewardIcon);
    scene.Field("titleText", titleText);
    scene.Field("taskText", taskText);
    scene.Field("messagePanel", messagePanel);
    scene.Field("messageText", messageText);
    scene.Field("rewardCountText", rewardCountText);
    scene.Field("dayText", dayText);
    scene.Field("timerCaption", timerCaption);
    scene.Field("timerText", timerText);
    scene.Field("comeBackText", comeBackText);
    scene.RequiredValue("itemIconsSpriteList", itemIconsSpriteList);
    scene.RequiredValue("carpetIconSpriteList", carpetIconSpriteList);
    scene.RequiredValue("allLampSprites", allLampSprites);
    scene.RequiredValue("defaultSprite", defaultSprite);
    scene.RequiredValue("selectedSprite", selectedSprite);
    scene.RequiredValue("pendingColor", _pendingColor);
    scene.RequiredValue("nextDayColor", _nextDayColor);
}

void DailyRewardScreen::OnEnable() {
    ScreenFactory::Instance()->Activate<SafeAreaBG>();
    SetScreenData();
}

void DailyRewardScreen::OnDisable() {
    if (const auto screens = ScreenFactory::Instance())
        screens->Deactivate<SafeAreaBG>();
}

void DailyRewardScreen::SetScreenData() {
    // A new cycle forgets the claims, so it has to start before they choose the tab.
    Tasks::GetTaskData();
    const eAllLampTypes tier = Tasks::FirstUnclaimedTier();
    OnClickChallengeBtn(tier == eAllLampTypes::None ? 1 : static_cast<int>(tier) + 1);
}

void DailyRewardScreen::OnClickChallengeBtn(int buttonId) {
    const int tier = buttonId - 1;
    for (int tab = 0; const Ref<engine::ui::Button>& button : tierButtons)
        button->GetComponent<engine::ui::Image>()->SetSprite(tab++ == tier ? selectedSprite : defaultSprite);
    ShowTier(Tasks::GetTaskData().at(tier));
    collectBtn->SetInteractable(Tasks::ClaimableTier() != eAllLampTypes::None);
    SetDayInfo();
}

void DailyRewardScreen::ShowTier(const TaskData& task) {
    const auto tier = static_cast<eAllLampTypes>(task.lampId);
    titleText->SetKey(allTitleKeyNames.at(task.lampId));
    taskText->SetKey(task.challengeMsgKey);
    ShowMessage(tier);

    const bool isCarpet = task.itemId == eAllGameItems::carpet;
    rewardIcon->SetSprite(isCarpet ? OfCurrentOutfit(carpetIconSpriteList)
                                   : itemIconsSpriteList.at(static_cast<int>(task.itemId) - 1));
    rewardCountText->SetText(CountText(task.itemCount));

    const engine::ui::Sprite& lit = allLampSprites.at(task.lampId + 1);
    tierLamp->SetSprite(lit);
    for (int lamp = 0; const Ref<engine::ui::Image>& image : lampImages)
        image->SetSprite(lamp++ < Tasks::LampsOf(tier) ? lit : allLampSprites.front());
}

void DailyRewardScreen::ShowMessage(eAllLampTypes tier) {
    const bool isLocked = tier > Tasks::FirstUnclaimedTier();
    messagePanel->SetActive(isLocked || Tasks::IsTaskCompleted(tier));
    messageText->SetKey(isLocked ? "GOAL_LOCKED_MSG" : "REWARD_COLLECTED");
}

void DailyRewardScreen::SetDayInfo() {
    const bool isAllClaimed = Tasks::FirstUnclaimedTier() == eAllLampTypes::None;
    // The lamps' day sets its number further apart in Arabic than the login reward's.
    dayText->SetText(DailyTexts::Day(Tasks::Streak() + (isAllClaimed ? 0 : 1), 2));
    comeBackText->GetObject().SetActive(isAllClaimed);
    timerCaption->SetKey(isAllClaimed ? "NEXT_GOAL_STARTS_IN" : "GOAL_ENDS_IN");
    timerText->SetColor(isAllClaimed ? _nextDayColor : _pendingColor);
    countdown.Stop();
    countdown = StartRoutine(CountDown());
}

Routine DailyRewardScreen::CountDown() {
    while (true) {
        const int seconds = static_cast<int>(Tasks::TimeLeft().TotalSeconds());
        timerText->SetText(DailyTexts::Clock(seconds));
        comeBackText->SetText(DailyTexts::ComeBack(seconds, "FOR_NEW_GOAL"));
        co_await engine::RealSeconds(1);
    }
}

void DailyRewardScreen::HandleRewardCollectionBtnClicks() {
    const eAllLampTypes tier = Tasks::ClaimableTier();
    if (tier == eAllLampTypes::None)
        return;
    const auto offerNext = [this] {
        HandleRewardCollectionBtnClicks();
        // While a reward is on offer its cycle must not turn over, which filling in the screen could make it do.
        if (IsActive() && Tasks::ClaimableTier() == eAllLampTypes::None)
            SetScreenData();
    };
    UIHandler::Instance()->rewardScreen->SetUpRewardScreen(static_cast<int>(tier), {this, offerNext});
}

void DailyRewardScreen::ActivateClaimRewardScreen() {
    ScreenFactory::Instance()->Activate<DailyRewardCompletePnael>();
    AudioManager::Play(&AudioManager::rewardCollect);
}

} // namespace game
