/*
 * Switches between the mission and challenge tabs and shows the player's balances. Both tab
 * buttons lead to Show(), which disables the current tab, swaps the button sprites and enables the
 * new tab. The balances are read from the profile when the mission manager is set, and again on
 * ItemsModified while the screen is enabled.
 */
#include "game/meta/goals/MissionAndChallengeScreen.h"

#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/goals/BaseTab.h"
#include "game/meta/missions/MissionManager.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(MissionAndChallengeScreen);

void MissionAndChallengeScreen::Bind(Binder& scene) {
    using engine::ui::BindClick;
    ScreenBase::Bind(scene);
    missionTabBtn = BindClick(scene, "missionTabBtn", {this, &MissionAndChallengeScreen::ShowMission});
    challengeTabBtn = BindClick(scene, "challengeTabBtn", {this, &MissionAndChallengeScreen::ShowChallenge});
    BindClick(scene, "closeBtn", {this, &MissionAndChallengeScreen::OnBackKeyPressed});
    scene.Field("missionScreen", missionScreen);
    scene.Field("challengeScreen", challengeScreen);
    scene.RequiredValue("activeSprite", activeSprite);
    scene.RequiredValue("normalSprite", normalSprite);
    scene.Field("featherText", featherText);
    scene.Field("coinText", coinText);
    scene.Field("carpetText", carpetText);
}

void MissionAndChallengeScreen::OnEnable() {
    EventConstants::ItemsModified.AddListener({this, &MissionAndChallengeScreen::UpdateItemCount});
}

void MissionAndChallengeScreen::OnDisable() {
    EventConstants::ItemsModified.RemoveListener({this, &MissionAndChallengeScreen::UpdateItemCount});
}

void MissionAndChallengeScreen::Initialize(MissionManager& manager) {
    // Stored before ShowMission(), which enables the tab at once and hands it this screen.
    missionManager = manager;
    UpdateItemCount();
    ShowMission();
}

void MissionAndChallengeScreen::Initialize(ChallengeManager& manager) {
    // Unlike the other overload, this leaves the open tab and the balances as they are.
    challengeManager = manager;
}

void MissionAndChallengeScreen::UpdateItemCount() {
    const UserData& profile = UserDetail::Profile();
    featherText->SetText(CountText(profile.FeatherCount));
    coinText->SetText(CountText(profile.coinCount));
    carpetText->SetText(CountText(profile.carpetCount));
}

void MissionAndChallengeScreen::OnBackKeyPressed() {
    ScreenBase::OnBackKeyPressed();
    // Disables the tab on leaving. currentTab is empty afterwards, so a second call finds nothing
    // to close.
    CloseCurrentTab();
}

void MissionAndChallengeScreen::Show(const Ref<BaseTab>& tab) {
    using engine::ui::Image;
    // Choosing the tab that is already open also closes it, so it is disabled and enabled afresh.
    CloseCurrentTab();
    missionTabBtn->GetComponent<Image>()->SetSprite(tab == missionScreen ? activeSprite : normalSprite);
    challengeTabBtn->GetComponent<Image>()->SetSprite(tab == challengeScreen ? activeSprite : normalSprite);
    // Noted before Enable(), so that a close from inside that call still finds the tab.
    currentTab = tab;
    tab->Enable(*this);
}

void MissionAndChallengeScreen::CloseCurrentTab() {
    // currentTab is emptied before Disable() runs, so a nested close cannot disable the same tab
    // again.
    if (const Ref<BaseTab> tab = std::exchange(currentTab, {}))
        tab->Disable();
}

} // namespace game
