/*
 * Feeds the Sorrik, shows his remaining time and broadcasts whether he is active. While the screen
 * is open, OnEnable chooses the look from the profile, OnFeed pays through SorrikFeeding, and the
 * StartTimer routine counts down to the unfed look. Separately, once Initialize has been called,
 * TrackFeedTime calls itself every second while the main menu is showing. Both read the time left
 * from the profile, so they need no word from each other. Until the menu tutorial is completed,
 * blockers steer the player to the feed button.
 */
#include "game/companion/care/SorrikFeedScreen.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikFeedCtaAnim.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/care/SorrikView.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/TutorialBlocker.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/kpi/KpiManager.h"
#include "game/services/kpi/PetFeedingKpi.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/PriceColors.h"

namespace game {

REGISTER_COMPONENT(SorrikFeedScreen);

void SorrikFeedScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("glow", glow);
    scene.Field("darkTransparent", darkTransparent);
    scene.Field("petFoodCount", petFoodCount);
    scene.Field("skeletonGraphic", skeletonGraphic);
    scene.Field("remainingTimeText", remainingTimeText);
    scene.Field("pricePanel", pricePanel);
    scene.Field("closeBtn", closeBtn);
    scene.Field("timerText", timerText);
    scene.Field("blockersList", blockersList);
    scene.Field("sorrikFeedCtaAnim", sorrikFeedCtaAnim);
    petFeedButton = engine::ui::BindClick(scene, "petFeedButton", {this, &SorrikFeedScreen::OnFeed});
    scene.Operation("StartTime", {this, &SorrikFeedScreen::StartTime});
}

void SorrikFeedScreen::OnEnable() {
    // No run starts before the first feeding, and revives may have used up the feathers.
    if (IsGuiding() && !SorrikFeeding::CanAfford())
        UserDetail::Profile().FeatherCount = SorrikFeeding::RequiredCount;
    ShowBlockers(IsGuiding());
    SetPetFood();
    if (UserDetail::Profile().IsSorrikActive()) {
        ShowLook(true);
        StartTime();
    } else {
        SorrikNotFeed();
    }
    AnalyticManager::Report(AnalyticParameterName::UI_Button, AnalyticParameterName::Sorrik_Tab);
}

// A bird that was fed elsewhere cannot be fed here, so guiding would leave no way out.
bool SorrikFeedScreen::IsGuiding() {
    UserData& profile = UserDetail::Profile();
    return !profile.IsMenuTutorialCompleted() && !profile.IsSorrikActive();
}

void SorrikFeedScreen::OnFeed() {
    if (!SorrikFeeding::CanAfford()) {
        Close();
        ScreenFactory::Instance()->GetScreen<ShopScreen>()->ActivateAndShow<ShopOffersScreen>(
            OfferSection::FeatherPack);
        return;
    }
    // Locked at once, so that a second click during the animation cannot take another feather.
    // SorrikNotFeed unlocks it when the time is over.
    petFeedButton->SetInteractable(false);
    // The remaining time appears in the button only when the animation calls back; the timer
    // started below already runs by then.
    sorrikFeedCtaAnim->StartAnim({this, &SorrikFeedScreen::DisablePetFoodAndEnableTimeInButton});
    // Runs at every feeding, not just the first, so listeners to SorrikTutorialComplete must cope
    // with repeats.
    DisableTutorial();

    SorrikFeeding::Feed();
    // The timer reads the activation time that Feed writes. Started earlier, it could find no time
    // left and show the unfed look.
    RestartTimer();
    ShowLook(true);
    AudioManager::Instance()->PlayActivateSorrikSound();
    Announce(true);
    if (const auto kpi = KpiManager::Get<PetFeedingKpi>())
        kpi->OnPetFeed();
}

void SorrikFeedScreen::StartTime() {
    // The bird is already active here, so there is no animation to wait for.
    DisablePetFoodAndEnableTimeInButton();
    RestartTimer();
}

void SorrikFeedScreen::Close() {
    ScreenFactory::Instance()->Deactivate(*this);
}

void SorrikFeedScreen::OnBackKeyPressed() {
    if (!IsGuiding())
        ScreenBase::OnBackKeyPressed();
}

void SorrikFeedScreen::ShowBlockers(bool shown) {
    for (const auto& blocker : blockersList)
        blocker->SetActive(shown);
    // The close button is visible exactly when the blockers are not, in step with
    // OnBackKeyPressed, which ignores the key while guiding.
    closeBtn->SetActive(!shown);
}

void SorrikFeedScreen::DisableTutorial() {
    UserDetail::Profile().MakeMenuTutorialCompleted();
    ShowBlockers(false);
    if (const auto blocker = engine::FindComponent<TutorialBlocker>())
        blocker->DisableBlockers();
    EventConstants::SorrikTutorialComplete.Broadcast();
}

void SorrikFeedScreen::SetPetFood() {
    // This is the price, not the player's stock; only the colour tells whether he can pay it.
    petFoodCount->SetText(CountText(SorrikFeeding::RequiredCount));
    petFoodCount->SetColor(PriceColors::For(SorrikFeeding::CanAfford()));
}

void SorrikFeedScreen::ShowLook(bool awake) {
    pricePanel->SetActive(!awake);
    glow->SetActive(awake);
    darkTransparent->SetActive(!awake);
    skeletonGraphic->SetAwake(awake);
}

void SorrikFeedScreen::SorrikNotFeed() {
    ShowLook(false);
    ShowTimeInButton(false);
    // The feathers may have changed while the bird was active, so the colour of the price is
    // chosen anew.
    SetPetFood();
}

void SorrikFeedScreen::DisablePetFoodAndEnableTimeInButton() {
    pricePanel->SetActive(false);
    ShowTimeInButton(true);
}

void SorrikFeedScreen::ShowTimeInButton(bool shown) {
    remainingTimeText->SetActive(shown);
    timerText->GetObject().SetActive(shown);
    petFeedButton->SetInteractable(!shown);
}

void SorrikFeedScreen::RestartTimer() {
    // Without this, a feeding or a reopening could leave two routines writing to the same text.
    timer.Stop();
    timer = StartRoutine(StartTimer());
}

Routine SorrikFeedScreen::StartTimer() {
    // The time is read afresh on each pass, so late wake-ups do not add up. Zero still counts,
    // which shows 00:00:00 before the unfed look; a bird with no end time gives -1 and skips the
    // loop.
    for (auto left = SorrikFeeding::SecondsLeft(); left >= 0; left = SorrikFeeding::SecondsLeft()) {
        timerText->SetText(SorrikFeeding::FormatTime(left));
        co_await engine::Seconds(1);
    }
    SorrikNotFeed();
}

void SorrikFeedScreen::Initialize() {
    if (!std::exchange(isListening, true))
        EventConstants::InMainMenu.AddListener({this, &SorrikFeedScreen::OnMainMenuActive});
}

void SorrikFeedScreen::OnMainMenuActive(bool active) {
    _inMainMenu = active;
    // If the menu is left and entered again within a second, the old chain still has a call
    // waiting. Starting another would leave two chains running.
    if (!engine::IsCallPending({this, &SorrikFeedScreen::TrackFeedTime}))
        TrackFeedTime();
}

// A chain of delayed calls: a routine would need the screen to be active.
void SorrikFeedScreen::TrackFeedTime() {
    if (!_inMainMenu)
        return;
    // Scheduled ahead of the returns below, so the chain goes on when there is nothing to
    // announce.
    engine::CallAfter(1, {this, &SorrikFeedScreen::TrackFeedTime}, engine::Timeline::Real);

    UserData& profile = UserDetail::Profile();
    // A bird that was never fed is announced as inactive on every tick, since this path does not
    // consult _notificationShowing.
    if (profile.sorrikActivatedTime.empty())
        return Announce(false);
    // SecondsLeft would give -1 here, which the test below would take for time that has run out.
    if (!profile.SorrikActiveUntil())
        return;
    const auto left = SorrikFeeding::SecondsLeft();
    // Announces only a change: after "active", -1 second reports the end; after "ended", 1800
    // seconds report a new feeding. Exactly 0 reports neither and leaves the matter to the next
    // tick.
    if (_notificationShowing ? left > 0 : left < 0)
        Announce(left > 0);
}

void SorrikFeedScreen::Announce(bool isActive) {
    _notificationShowing = !isActive;
    EventConstants::SorrikFeedTimeEnd.Broadcast(isActive);
}

} // namespace game
