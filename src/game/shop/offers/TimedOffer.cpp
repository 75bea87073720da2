/*
 * Decides whether a configured offer is still on, counts down its remaining time and shows that
 * text on a home-screen button. StartCountdown reads the end once and starts a routine; each pass
 * stores the text and then raises timeUpdate, which the button hears after SetButtonData. A tap
 * broadcasts the same offer as a notification again.
 */
#include "game/shop/offers/TimedOffer.h"

#include "engine/ui/Widgets.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(OfferButton);

using engine::DateTime;
using engine::WallClock;

bool OfferTerms::IsRunning() const {
    if (!HasTime())
        return isActive;
    const std::optional<DateTime> end = DateTime::Parse(endTime);
    return isActive && end && WallClock::Now().EpochSeconds() < end->EpochSeconds();
}

void OfferTerms::Fields(engine::JsonFields& f) {
    f("discount", discount)("startTime", startTime)("endTime", endTime)("hasIcon", hasIcon)("isActive", isActive);
    f("bundleLink", bundleLink);
}

std::string TimedOffer::FormatRemaining(engine::TimeSpan remaining) {
    if (remaining.Days() > 0)
        return Localizer::Count("OFFER_DAYS_LEFT", remaining.Days());
    return remaining.Clock();
}

void TimedOffer::StartCountdown(const OfferTerms& terms) {
    if (const auto end = DateTime::Parse(terms.endTime); end && terms.HasTime())
        StartRoutine(CountDown(*end));
}

Routine TimedOffer::CountDown(DateTime end) {
    // The time left comes from the clock on each pass, so late wake-ups do not add up. Zero is
    // still shown; the first negative value ends the loop, and the last text stays in
    // remainingTime.
    for (std::int64_t left = 0; (left = end.EpochSeconds() - WallClock::Now().EpochSeconds()) >= 0;) {
        remainingTime = FormatRemaining(engine::TimeSpan::FromSeconds(static_cast<double>(left)));
        timeUpdate.Raise(remainingTime);
        co_await engine::Seconds(1);
    }
}

void OfferButton::Bind(Binder& scene) {
    scene.Field("remainingTimeText", remainingTimeText);
    Ref<engine::ui::Button> button;
    scene.Sibling(button);
    button->onClick.Add({this, &OfferButton::OnClick});
}

void OfferButton::SetButtonData(TimedOffer& timedOffer) {
    offer = &timedOffer;
    // Shows the present text at once, as the next event may be a second away.
    OnTimeUpdate(offer->RemainingTime());
    offer->timeUpdate.Add({this, &OfferButton::OnTimeUpdate});
}

void OfferButton::OnTimeUpdate(const std::string& remainingTime) {
    remainingTimeText->SetText(remainingTime);
}

void OfferButton::OnClick() {
    Log::Print("ShowOffer onclick");
    EventConstants::AddNotification.Broadcast(*offer, INotification::OFFER_PRIORITY, true);
}

} // namespace game
