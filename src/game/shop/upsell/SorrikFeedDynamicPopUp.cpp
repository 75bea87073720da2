/*
 * Reminds the player to feed the Sorrik, and lets him do it in the pop-up. Validation combines the
 * cost of a feeding, the date of the last launch and the bird's state, and adjusts the counter the
 * manager uses to decide on showing. The screen has two states, unfed with a price and fed with a
 * countdown, and feeding moves it from the first to the second.
 */
#include "game/shop/upsell/SorrikFeedDynamicPopUp.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikFeedCtaAnim.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/care/SorrikView.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/upsell/DynamicPopUpManager.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(SorrikFeedDynamicPopUp);
REGISTER_COMPONENT(SorrikFeedDynamicPopUpScreen);

namespace {

using engine::DateTime;
using engine::Preferences;

constexpr int PRIORITY = 4;
constexpr char LAST_LAUNCH_KEY[] = "LastLaunchInfo";
constexpr double RECENT_FEED_HOURS = 4;

bool IsFedRecently() {
    const auto fedAt =
        DateTime::Parse(UserDetail::Profile().sorrikActivatedTime, GameConstants::SorrikFeedDateTimeFormat);
    return fedAt && (engine::WallClock::Now() - *fedAt).TotalHours() < RECENT_FEED_HOURS;
}

/// True once a day. On the very first day a recent feeding makes it false.
bool CheckFirstLaunch() {
    const DateTime today = engine::WallClock::Now().Date();
    const std::optional<DateTime> last = DateTime::Parse(Preferences::GetString(LAST_LAUNCH_KEY));
    // A date later than today, as after the clock was set back, also gives false until that date
    // has passed.
    if (last && (today - *last).Days() <= 0)
        return false;
    // Saved before the result is known, so the day is used up even when the answer is false.
    Preferences::SetString(LAST_LAUNCH_KEY, today.Format());
    return last || !IsFedRecently();
}

} // namespace

// The remainder keeps the sign of the count: with a period of 3, -1 % 3 is -1 and the kind stays
// hidden, then count 0 shows it.
void SorrikFeedDynamicPopUp::OnCreate() {
    EventConstants::SorrikFeedDynamicPopUp.AddListener({this, &SorrikFeedDynamicPopUp::ValidateAndEnqueue});
    // The first turn of a launch passes, unless it is that of a new day.
    Preferences::SetInt(DynamicPopUpManager::CounterKey(popUpType), -1);
}

void SorrikFeedDynamicPopUp::ValidateAndEnqueue() {
    UserData& profile = UserDetail::Profile();
    if (!IsSwitchedOn() || !SorrikFeeding::CanAfford() || !profile.IsMenuTutorialCompleted())
        return;
    // CheckFirstLaunch uses up the day, so it must follow the checks above; otherwise a day on
    // which the player can't afford food would be lost. On a new day the count of 0 makes the turn
    // a showing one, even if the bird is still active.
    if (CheckFirstLaunch())
        Preferences::SetInt(DynamicPopUpManager::CounterKey(popUpType), 0);
    else if (profile.IsSorrikActive())
        return;
    Enqueue(PRIORITY);
}

void SorrikFeedDynamicPopUpScreen::Bind(Binder& scene) {
    DynamicPopUpScreen::Bind(scene);
    scene.Field("glow", glow);
    scene.Field("darkTransparent", darkTransparent);
    scene.Field("skeletonGraphic", skeletonGraphic);
    scene.Field("remainingTimeText", remainingTimeText);
    scene.Field("featherCount", featherCount);
    scene.Field("pricePanel", pricePanel);
    scene.Field("petFoodText", petFoodText);
    scene.Field("timerText", timerText);
    // The same scene name yields both the animation and, below, the clickable button.
    scene.Field("petFeedButton", ctaAnim);
    petFeedButton = engine::ui::BindClick(scene, "petFeedButton", {this, &SorrikFeedDynamicPopUpScreen::OnFeed});
}

void SorrikFeedDynamicPopUpScreen::OnEnable() {
    DynamicPopUpScreen::OnEnable();
    petFoodText->SetText(CountText(SorrikFeeding::RequiredCount));
    const bool isFed = UserDetail::Profile().IsSorrikActive();
    ShowBird(isFed);
    ShowButton(isFed);
}

void SorrikFeedDynamicPopUpScreen::ShowBird(bool isFed) {
    featherCount->SetText(CountText(UserDetail::Profile().FeatherCount));
    glow->SetActive(isFed);
    darkTransparent->SetActive(!isFed);
    skeletonGraphic->SetAwake(isFed);
    if (isFed)
        StartRoutine(StartTimer());
}

void SorrikFeedDynamicPopUpScreen::ShowButton(bool withTimer) {
    remainingTimeText->SetActive(withTimer);
    timerText->GetObject().SetActive(withTimer);
    pricePanel->SetActive(!withTimer);
    petFeedButton->SetInteractable(!withTimer);
}

void SorrikFeedDynamicPopUpScreen::OnFeed() {
    if (!SorrikFeeding::CanAfford())
        return;
    // Disabled before feeding, so a second press during the animation can't pay again. The timer
    // replaces the price when the animation ends, while the bird and feather count change at once.
    petFeedButton->SetInteractable(false);
    SorrikFeeding::Feed();
    pricePanel->SetActive(false);
    ctaAnim->StartAnim({this, [this] { ShowButton(true); }});
    ShowBird(true);
}

Routine SorrikFeedDynamicPopUpScreen::StartTimer() {
    // The time left is asked for anew each second instead of being counted down, so late wake-ups
    // don't add up. Zero is still displayed; a negative value ends the routine.
    for (std::int64_t left = 0; (left = SorrikFeeding::SecondsLeft()) >= 0;) {
        timerText->SetText(SorrikFeeding::FormatTime(left));
        co_await engine::Seconds(1);
    }
}

} // namespace game
