/*
 * Turns the store's price texts into what the shop shows, and raises the notices its screens
 * share. For a price before discount, the text is split into amount and symbol, the amount is
 * scaled up, and both are joined again with the store's own number of decimals. When the caller's
 * discount is too small to be its own, the one in InAppOffer takes its place. No state is kept
 * here: sale, profile and store prices are read at the time of the call.
 */
#include "game/shop/purchase/StoreUtil.h"

#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/ResponseMessage.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/text/PriceColors.h"

namespace game {

namespace {

/// A smaller discount stands for that of the sale.
constexpr float LOWEST_OWN_DISCOUNT = 5;

// Guards the division in GetActualPrice: 100 would divide by zero, more would make the price
// negative, and 0 would change nothing.
bool IsUsable(float discount) {
    return discount > 0 && discount < 100;
}

// In UTF-8, each byte of a character after its first has 10 as its top bits. Skipping those keeps
// a symbol such as the euro sign, three bytes long, in one piece.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

struct SplitPrice {
    float amount = 0;
    std::string symbol;
    /// As many as the store wrote, which are the currency's usual ones.
    int decimals = 0;
};

// Counts what follows the point: 4.99 gives 2, and 500 gives 0.
int DecimalsOf(const std::string& amount) {
    const std::size_t point = amount.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(amount.size() - point - 1);
}

/// The amount and the one-character symbol, which may stand at either end.
std::optional<SplitPrice> Split(const std::string& price) {
    // Both searches below step over one byte, which an empty text does not have.
    if (price.empty())
        return std::nullopt;
    // The end of the first character. For $4.99 this leaves $ as the symbol and 4.99 as the
    // amount.
    const auto second = std::find_if(price.begin() + 1, price.end(), StartsCharacter);
    if (const std::string amount(second, price.end()); const auto number = engine::ParseFloat(amount))
        return SplitPrice{*number, std::string(price.begin(), second), DecimalsOf(amount)};
    // Tried when the text after the first character is no number. The search runs backwards over
    // continuation bytes; base() lies one past the byte it found, so one is taken off to reach the
    // start of the last character.
    const auto last = std::find_if(price.rbegin(), price.rend() - 1, StartsCharacter).base() - 1;
    if (const std::string amount(price.begin(), last); const auto number = engine::ParseFloat(amount))
        return SplitPrice{*number, std::string(last, price.end()), DecimalsOf(amount)};
    return std::nullopt;
}

} // namespace

std::string StoreUtil::GetPriceWithCurrency(const std::string& price, float offerDiscount) {
    // ACTIVE_DISCOUNT lies below the limit and so ends up here. A sale object without offer data
    // gives 0, which IsUsable refuses, and the price comes back unchanged.
    if (const auto sale = InAppOffer::Instance(); sale && offerDiscount < LOWEST_OWN_DISCOUNT)
        offerDiscount = sale->masterOfferData ? static_cast<float>(sale->masterOfferData->offerDiscount) : 0;
    const auto parts = Split(price);
    if (!parts || !IsUsable(offerDiscount))
        return price;
    // At 50 percent, $4.99 becomes 4.99 / 0.5 and is written as $9.98.
    return fmt::format("{}{:.{}f}", parts->symbol, GetActualPrice(parts->amount, offerDiscount), parts->decimals);
}

bool StoreUtil::IsDiscountActive() {
    const auto sale = InAppOffer::Instance();
    return sale && sale->masterOfferData && sale->masterOfferData->is_active &&
           IsUsable(static_cast<float>(sale->masterOfferData->offerDiscount));
}

std::string StoreUtil::PriceLabel(int index) {
    const std::string price = PurchaseScript::Instance()->GetLocalisedAmount(index);
    return price.empty() ? "—" : price;
}

std::string StoreUtil::KeyOf(std::string_view text) {
    return engine::ToUpper(engine::ReplaceAll(text, " ", "_"));
}

// A balance equal to the price counts as enough.
void StoreUtil::ShowCoinPrice(engine::ui::Text& label, int price) {
    const bool isAffordable = UserDetail::Profile().coinCount >= price;
    label.SetText(CountText(price));
    label.SetColor(PriceColors::For(isAffordable));
    label.SetOutlineColor(PriceColors::OUTLINE);
}

void StoreUtil::ShowAlert(std::string_view messageKey) {
    CommonPopUpScreen::GetInstance()->ShowPopUp(Localizer::GetLocalizedValue(messageKey), {},
                                                Localizer::GetLocalizedValue("ALERT"),
                                                Localizer::GetLocalizedValue("OKAY"));
}

void StoreUtil::ShowPurchaseSuccess() {
    CommonPopUpScreen::GetInstance()->ShowSuccessPopUp(Localizer::GetLocalizedValue("PURCHASE_SUCCESS"),
                                                       Localizer::GetLocalizedValue("ALERT"),
                                                       Localizer::GetLocalizedValue("OKAY"));
}

// On false the popup has already been requested, so a caller just has to stop.
bool StoreUtil::RequireConnection() {
    if (InternetConnection::IsAvailable())
        return true;
    CommonPopUpScreen::GetInstance()->ShowErrorPopUp(BadRequestType::NoInternet);
    return false;
}

} // namespace game
