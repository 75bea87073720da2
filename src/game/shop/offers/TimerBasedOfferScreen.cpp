/*
 * Gives a sale's screen a countdown, and a small button that repeats it. UpdateTimer formats the
 * seconds once and writes the same text to the screen and, if one is passed, to the button; its
 * caller sets the pace, since no clock runs here. SetIcon has to come before ActivateButton, which
 * keeps the icon object hidden until the mini icon is allowed.
 */
#include "game/shop/offers/TimerBasedOfferScreen.h"

#include "engine/ui/Widgets.h"
#include "game/shop/offers/OfferStore.h"
#include "game/ui/text/Localizer.h"

namespace game::InAppOffers {

REGISTER_COMPONENT(BaseOfferButton);
REGISTER_COMPONENT(TimerBasedOfferButton);
REGISTER_COMPONENT(TimerBasedOfferScreen);

void BaseOfferButton::Bind(Binder& scene) {
    scene.Field("iconUi", iconUi);
    scene.RequiredValue("iconsSprite", iconsSprite);
    scene.Field("offerIconObject", offerIconObject);
    scene.Field("iconButton", iconButton);
}

void BaseOfferButton::SetIcon(bool showMiniIcon) {
    allowMiniIcon = showMiniIcon;
    iconUi->SetSprite(iconsSprite);
}

void BaseOfferButton::SetButtonCallBack(Action action) {
    iconButton->onClick.Add(std::move(action));
}

void TimerBasedOfferButton::Bind(Binder& scene) {
    BaseOfferButton::Bind(scene);
    scene.Field("countDownTimer", countDownTimer);
}

void TimerBasedOfferButton::SetTimerValue(std::string_view text) {
    countDownTimer->SetText(text);
}

void TimerBasedOfferScreen::Bind(Binder& scene) {
    OfferScreen::Bind(scene);
    scene.Field("countDownTimer", countDownTimer);
}

std::string TimerBasedOfferScreen::FormatTime(double seconds) {
    // A time that has run out shows as zero: -3 gives the same text as 0.
    const auto left = engine::TimeSpan::FromSeconds(std::max(seconds, 0.0));
    if (left.Days() > 0)
        return Localizer::Count("OFFER_DAYS_LEFT", left.Days());
    return left.Clock();
}

void TimerBasedOfferScreen::UpdateTimer(double seconds, Ref<TimerBasedOfferButton> button) {
    const std::string text = FormatTime(seconds);
    countDownTimer->SetText(text);
    if (button)
        button->SetTimerValue(text);
}

void TimerBasedOfferScreen::OnBuyClick() {
    // Leads to the store, then leaves by the same path as the close button.
    OpenStoreForOffer({});
    OnCloseButtonClick();
}

} // namespace game::InAppOffers
