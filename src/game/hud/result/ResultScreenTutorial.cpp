#include "game/hud/result/ResultScreen.h"

#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/MenuTutorialController.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"

namespace game {

namespace {

constexpr float SECOND_HINT_DELAY = 0.2f;

bool& IsIntroductionDue() {
    return GameController::GetInstance()->ShowResultScreenTutorial;
}

/// Whether the player has yet to upgrade the Sorrik in earnest.
bool CanPlayLevelUp() {
    const UserData& p = UserDetail::Profile();
    return std::max({p.charmLevel, p.enduranceLevel, p.focusLevel, p.gripLevel, p.speedLevel, p.powerLevel}) <= 1;
}

} // namespace

void ResultScreen::BindTutorial(Binder& scene) {
    scene.Field("tutorialPanel", tutorialPanel);
    scene.Field("tutorial_1", tutorial_1);
    scene.Field("tutorial_2", tutorial_2);
    scene.Field("tutorial_4", tutorial_4);
    scene.Operation("ActivateTutorialOneScreen", {this, &ResultScreen::ActivateTutorialOneScreen});
    scene.Operation("CheckSorrikTutorial", {this, &ResultScreen::CheckSorrikTutorial});
    scene.Operation("ActivateSorrikInfo", {this, &ResultScreen::ActivateSorrikInfo});
    scene.Operation("PlayUpgradeTutorial", {this, &ResultScreen::PlayUpgradeTutorial});
    scene.Operation("DisableTutorialInfo", {this, &ResultScreen::DisableTutorialInfo});
}

void ResultScreen::BeginTutorials() {
    MenuTutorialController::onTutorialComplete.Add({this, &ResultScreen::OnTutorialComplete});
    MenuTutorialController::activateUpgradeTutorial.Add({this, &ResultScreen::ActivateUpgradeTutorial});
    if (IsIntroductionDue())
        MenuTutorialController::GetInstance()->TutorialState = MenuTutorialState::None;
    // The back key may have left either tutorial half done.
    isplayingUpgradeTutorial = false;
    ActivateTutorialPanel(TutorialStep::None);
    tutorialPanel->SetActive(false);
    tutorial_4->SetActive(false);
    scrollrect->SetEnabled(true);
}

void ResultScreen::EndTutorials() {
    MenuTutorialController::onTutorialComplete.Remove({this, &ResultScreen::OnTutorialComplete});
    MenuTutorialController::activateUpgradeTutorial.Remove({this, &ResultScreen::ActivateUpgradeTutorial});
    engine::CancelCall({this, &ResultScreen::ActivateSecondTutorialPanel});
}

void ResultScreen::ActivateTutorialPanel(TutorialStep step) {
    // The first step has a highlighted tab of its own.
    sorrikBtn->SetActive(step != TutorialStep::OpenTab);
    tutorial_1->SetActive(step == TutorialStep::OpenTab);
    tutorial_2->SetActive(step == TutorialStep::AboutSorrik);
}

void ResultScreen::ActivateTutorialOneScreen() {
    // It comes a while after the screen opened, which the player may have left meanwhile.
    if (IsActive() && !isPlayingLevelUp && IsIntroductionDue())
        ActivateTutorialPanel(TutorialStep::OpenTab);
}

void ResultScreen::CheckSorrikTutorial() {
    if (IsIntroductionDue())
        engine::CallAfter(SECOND_HINT_DELAY, {this, &ResultScreen::ActivateSecondTutorialPanel});
    if (!isplayingUpgradeTutorial)
        return;
    ActivateTutorialPanel(TutorialStep::None);
    if (const auto menuTutorial = MenuTutorialController::GetInstance();
        menuTutorial->TutorialState == MenuTutorialState::UpgradeSorrik)
        menuTutorial->ActivateUpgradePanel();
}

void ResultScreen::ActivateSorrikInfo() {
    ActivateTutorialPanel(TutorialStep::None);
    IsIntroductionDue() = false;
    engine::Preferences::SetInt(GameVariables::RESULT_SCREEN_TUTORIAL, 1);
    UserDetail::Profile().gameplayTutorialPlayed = 1;
    UserDetailsModule::UploadUserData();
}

void ResultScreen::PlayUpgradeTutorial() {
    if (!CanPlayLevelUp() || !IsActive())
        return;
    isplayingUpgradeTutorial = true;
    MenuTutorialController::GrantFirstUpgrade();
    MenuTutorialController::GetInstance()->TutorialState = MenuTutorialState::UpgradeSorrik;
    ActivateUpgradeTutorial();
}

void ResultScreen::ActivateUpgradeTutorial() {
    // The lesson begins by opening the Sorrik's tab, which then shows the gift and starts at the top of its list.
    PanelButtonOnClick(Tab::Score);
    scrollrect->SetEnabled(false);
    tutorialPanel->SetActive(true);
    ActivateTutorialPanel(TutorialStep::OpenTab);
    // The note that asks for the bird to be fed would lie under the hand that points at his tab.
    CheckIfSorrikIsEnabled(false, false);
}

void ResultScreen::OnTutorialComplete() {
    scrollrect->SetEnabled(true);
    // Every later upgrade of this launch is announced as well.
    if (std::exchange(isplayingUpgradeTutorial, false))
        tutorial_4->SetActive(true);
}

void ResultScreen::DisableTutorialInfo() {
    tutorial_4->SetActive(false);
    IsIntroductionDue() = false;
    UserDetailsModule::UploadUserData();
}

} // namespace game
