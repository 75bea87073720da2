/*
 * Decides how home presents the Sorrik: active with no panel, inactive with the activation panel,
 * or inactive with a guided first feeding. CheckSorrikFeedTutorial lays home out for the current
 * tutorial and then, outside the main one, leaves the choice to CheckSorrikState, which reads the
 * profile. No separate flag says that guidance is running: tutorialDisableClick being active
 * stands for it, and EndFeedGuidance relies on that. BindSorrik has to run first, as the other
 * methods use the references it fills.
 */
#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikActivatePopup.h"
#include "game/companion/care/SorrikFeedScreen.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/TutorialBlocker.h"
#include "game/track/powerups/PowerUpUtils.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/startup/LanguageSelector.h"
#include "game/ui/text/Counts.h"

namespace game {

namespace {

void ActivateSorrikClick() {
    ScreenFactory::Instance()->Activate<SorrikActivatePopup>();
}

void ShowSorrikFeed() {
    ScreenFactory::Instance()->Activate<SorrikFeedScreen>();
}

bool CheckForSorRikUpgrade(int attributeLevel) {
    return PowerUpUtils::CanAffordUpgradeFrom(attributeLevel);
}

} // namespace

void MainMenuScreen::BindSorrik(Binder& scene) {
    engine::ui::BindClick(scene, "sorrikActivateBtn", &ActivateSorrikClick);
    engine::ui::BindClick(scene, "sorrikFeedBtn", &ShowSorrikFeed);
    // The guided button has its own handler because it must clear the hand and the hint before the
    // same feed screen opens.
    engine::ui::BindClick(scene, "sorrikFeedBtnTutorial", {this, &MainMenuScreen::ShowGuidedFeed});
    scene.Field("sorrikActivatePanel", sorrikActivatePanel);
    scene.Field("sorrikFeedBtn", sorrikFeedBtn);
    scene.Field("feedBadge", feedBadge);
    scene.Field("totalPetFoodCount", totalPetFoodCount);
    scene.Field("tutorialBlocker", tutorialBlocker);
    scene.Field("tutorialFoodFeedHandIcon", tutorialFoodFeedHandIcon);
    scene.Field("tutorialInfoText", tutorialInfoText);
    scene.Field("tutorialDisableClick", tutorialDisableClick);
}

// The main tutorial wins over the power-up one: it hides the panel, offers the language choice and
// returns before the Sorrik's state is looked at.
void MainMenuScreen::CheckSorrikFeedTutorial() {
    const GameController& hub = *GameController::GetInstance();
    if (hub.tutorialEnabled) {
        DisableSorrikActivatePopup();
        tapToStart->SetKey("TAP_TO_START_TUTORIAL");
        ScreenFactory::Instance()->Activate<LanguageSelector>();
        return;
    }
    tapToStart->SetKey(hub.powerUpTutorialEnabled ? "TAP_TO_CONTINUE" : "TAP_TO_START");
    if (hub.powerUpTutorialEnabled) {
        // That lesson needs the bird awake, so play waits for a feeding, which the player must be able to afford.
        int& feathers = UserDetail::Profile().FeatherCount;
        // The reference writes straight into the profile: 0 feathers become 1, while 5 stay 5.
        feathers = std::max(feathers, 1);
    }
    // Must come before CheckSorrikState, which may overrule it: with an active Sorrik the play
    // button is shown again even in the power-up lesson.
    TaptoPlayButton->GetObject().SetActive(!hub.powerUpTutorialEnabled);
    CheckSorrikState();
}

// Does nothing in the main tutorial, whose layout is already set and would otherwise get the
// activation panel back.
void MainMenuScreen::CheckSorrikState() {
    if (GameController::GetInstance()->tutorialEnabled)
        return;
    if (UserDetail::Profile().IsSorrikActive())
        DisableSorrikActivatePopup();
    else
        ShowSorrikActivatePopup();
}

void MainMenuScreen::ShowSorrikActivatePopup() {
    const UserData& profile = UserDetail::Profile();
    sorrikActivatePanel->SetActive(true);
    totalPetFoodCount->SetText(CountText(profile.FeatherCount));
    // A player who has finished the menu tutorial gets just the panel and the count, and guidance
    // left over from an earlier call is taken down.
    if (profile.IsMenuTutorialCompleted())
        return EndFeedGuidance();

    // The hint and the hand come with the dim: home dimmed with nothing that says why looks stuck.
    sorrikFeedBtn->SetActive(false);
    tutorialBlocker->EnableBlockers();
    // Also marks the guidance as running, so EndFeedGuidance would skip its clean-up if this were
    // left out.
    tutorialDisableClick->SetActive(true);
    TaptoPlayButton->GetObject().SetActive(false);
    enableTutorialInfo();
}

void MainMenuScreen::enableTutorialInfo() {
    tutorialFoodFeedHandIcon->SetActive(true);
    tutorialInfoText->SetActive(true);
}

// The dialog points at its own button; home's hand and hint would show through beneath it.
void MainMenuScreen::ShowGuidedFeed() {
    tutorialFoodFeedHandIcon->SetActive(false);
    tutorialInfoText->SetActive(false);
    ShowSorrikFeed();
}

// Play is given back here, not in EndFeedGuidance, because that returns early when no guidance was
// running.
void MainMenuScreen::DisableSorrikActivatePopup() {
    sorrikActivatePanel->SetActive(false);
    TaptoPlayButton->GetObject().SetActive(true);
    EndFeedGuidance();
}

// Besides a feeding, a downloaded profile can end it: that player has been through it before.
void MainMenuScreen::EndFeedGuidance() {
    // Without guidance there is nothing to undo, which makes repeated calls harmless to the feed
    // button and the blockers.
    if (!tutorialDisableClick->IsActiveSelf())
        return;
    tutorialFoodFeedHandIcon->SetActive(false);
    tutorialInfoText->SetActive(false);
    tutorialDisableClick->SetActive(false);
    tutorialBlocker->DisableBlockers();
    sorrikFeedBtn->SetActive(true);
}

void MainMenuScreen::OnSorrikFeedTutorialComplete() {
    sorrikFeedBtn->SetActive(true);
}

// The badge shows while no feeding time is active. Only the start of a feeding time rechecks the
// panel; its end just brings up the badge.
void MainMenuScreen::SorrikFeedTimeEnd(bool timeActive) {
    feedBadge->SetActive(!timeActive);
    if (timeActive)
        CheckSorrikState();
}

void MainMenuScreen::CheckSorrikAttributeUpgardeAndSetnitification() {
    const UserData& profile = UserDetail::Profile();
    // All six levels need the same type, since the array's element type is deduced from them.
    const std::array levels{profile.charmLevel, profile.enduranceLevel, profile.gripLevel,
                            profile.focusLevel, profile.powerLevel,     profile.speedLevel};
    // Written on each call, so a stored true goes back to false once none of the six upgrades can
    // be afforded.
    engine::Preferences::SetBool("CanSetSorrikUpgrade", std::ranges::any_of(levels, CheckForSorRikUpgrade));
}

} // namespace game
