/*
 * Fills a row for each task and handles the button that finishes a task early. ShowSet deals the
 * tasks out to the rows and gives them the screen's callback. The button leads to
 * MakeMissionComplete, which chooses between coins and an ad, and each way ends in MakeComplete:
 * the task is completed, the row redrawn from it, and the screen told.
 */
#include "game/meta/missions/MissionUI.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/missions/MissionsSet.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(MissionUI);

void MissionUI::Bind(Binder& scene) {
    scene.Field("title", title);
    scene.OptionalField("missionCountTxt", missionCountTxt);
    progress.Bind(scene);
    completeNowBtn =
        engine::ui::BindClick(scene, "completeNowBtn", {this, &MissionUI::MakeMissionComplete})->GetObject();
    scene.Field("coinLook", coinLook);
    scene.Field("adLook", adLook);
    scene.Field("coinToSkipTxt", coinToSkipTxt);
    scene.Field("completeNowText", completeNowText);
}

void MissionUI::ShowSet(const std::vector<Ref<MissionUI>>& rows, MissionsSet* set, const Action& onUpdate) {
    for (int index = 0; index < std::ssize(rows); ++index) {
        MissionUI& row = *rows.at(index);
        // The null test comes first, so without a set every row is hidden. With 2 tasks and 3
        // rows, index 2 is hidden.
        const bool hasTask = set && index < set->TotalSubMissions();
        row.GetObject().SetActive(hasTask);
        if (hasTask) {
            row.Initialize(*set->subMissions.at(index).GetObject());
            row.ListenerOnUpdate(onUpdate);
        }
    }
}

void MissionUI::Initialize(IMission& mission) {
    task = mission;
    if (missionCountTxt)
        missionCountTxt->SetText(Localizer::Format("MISSION_NUMBER", task->Id()));
    SetUp();
}

void MissionUI::SetMissionId(int id) {
    // Only for a row whose scene has this text, which Bind treats as optional.
    missionCountTxt->SetText(Localizer::Shape(fmt::format("{} {}", Localizer::GetLocalizedValue_N("SET"), id)));
}

void MissionUI::SetUp() {
    title->SetText(task->Title());
    completeNowText->SetActive(task->IsComplete());
    completeNowBtn->SetActive(!task->IsComplete());
    progress.Show(*task);
    SetUpSkip();
}

void MissionUI::SetUpSkip() {
    coinLook->SetActive(task->SkipUsing == Mission::SkipBy::Coins);
    adLook->SetActive(task->SkipUsing == Mission::SkipBy::Ads);
    coinToSkipTxt->SetText(CountText(task->CoinToSkip));
}

void MissionUI::MakeMissionComplete() {
    if (!task)
        return;
    // It may have been finished since the row was filled in, and then there is nothing to pay for.
    if (task->IsComplete())
        MakeComplete();
    else if (task->SkipUsing == Mission::SkipBy::Coins)
        SkipWithCoins();
    else
        SkipWithAd();
}

void MissionUI::SkipWithCoins() {
    int& coins = UserDetail::Profile().coinCount;
    // Having exactly the price is enough: 50 coins pay for a skip at 50 and leave 0.
    if (coins < task->CoinToSkip)
        return CommonPopUpScreen::GetInstance()->ShowPopUp(Localizer::GetLocalizedValue("INSUFFICIENT_COINS"), {},
                                                           Localizer::GetLocalizedValue("ALERT"),
                                                           Localizer::GetLocalizedValue("OKAY"));
    // `coins` refers to the profile itself, so this changes the balance. It comes before the
    // broadcast, so that listeners read the new amount.
    coins -= task->CoinToSkip;
    EventConstants::ItemsModified.Broadcast();
    MakeComplete();
}

void MissionUI::SkipWithAd() {
    // While the ad plays, the row may be given another task or its task may go away. The captured
    // reference remembers what the ad was for, and nothing is completed unless the row still shows
    // it.
    const auto onWatched = [this, skipped = task](ReviveType) {
        LoadingScreen::Hide();
        if (skipped && skipped == task)
            MakeComplete();
    };
    // Shown before the ad is requested, since both callbacks hide it again.
    LoadingScreen::Show();
    SorrikAdManager::Instance()->ShowRewardReviveAds({this, onWatched}, &LoadingScreen::Hide);
}

void MissionUI::MakeComplete() {
    task->MakeComplete();
    SetUp();
    onUpdate();
}

} // namespace game
