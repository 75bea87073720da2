/*
 * Runs the step of the menu tutorial in which an attribute is upgraded. ActivateSorrikHadIcon,
 * called by the scene, sets TutorialState to UpgradeSorrik and raises an event; SorrikProfile
 * checks that state after a purchase and then calls OnUpgradeTutorialComplete. That hides both
 * panels and raises the closing event.
 */
#include "game/companion/care/MenuTutorialController.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"

namespace game {

REGISTER_COMPONENT(MenuTutorialController);

void MenuTutorialController::Bind(Binder& scene) {
    scene.Field("tutorialPanel_5", tutorialPanel_5);
    scene.Field("tutorialPanel", tutorialPanel);
    scene.Operation("ActivateSorrikHadIcon", {this, &MenuTutorialController::ActivateSorrikHadIcon});
}

bool MenuTutorialController::IsPowerUpUpgraded() {
    const UserData& p = UserDetail::Profile();
    if (std::max({p.charmLevel, p.enduranceLevel, p.focusLevel, p.powerLevel, p.gripLevel}) > 1)
        return true;
    // The query has a side effect: as long as the five levels are at most 1, a call also tops up
    // the profile.
    GrantFirstUpgrade();
    return false;
}

void MenuTutorialController::GrantFirstUpgrade() {
    UserData& profile = UserDetail::Profile();
    // Lifts the count to a floor and adds nothing, so repeated calls do not pile up: 300 coins
    // become 1000, 1500 stay 1500.
    profile.coinCount = std::max(profile.coinCount, TUTORIAL_COINS);
    profile.FeatherCount = std::max(profile.FeatherCount, TUTORIAL_FEATHERS);
}

void MenuTutorialController::ActivateSorrikHadIcon() {
    TutorialState = MenuTutorialState::UpgradeSorrik;
    activateUpgradeTutorial.Raise();
}

void MenuTutorialController::ActivateUpgradePanel() {
    tutorialPanel_5->SetActive(true);
    tutorialPanel->SetTakesTouches(false);
}

void MenuTutorialController::OnUpgradeTutorialComplete() {
    tutorialPanel_5->SetActive(false);
    tutorialPanel->GetObject().SetActive(false);
    onTutorialComplete.Raise();
}

} // namespace game
