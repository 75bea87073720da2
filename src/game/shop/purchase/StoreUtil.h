#pragma once

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

/// The price texts and notices that the shop's screens share.
class StoreUtil {
public:
    /// As a discount: that of the sale that is on.
    static constexpr float ACTIVE_DISCOUNT = 2;

    /// The price before a discount of that many percent, its symbol first. A price that cannot be read, or a discount
    /// that makes no sense, gives the text as it is.
    static std::string GetPriceWithCurrency(const std::string& price, float offerDiscount);
    static float GetActualPrice(float offerPrice, float offer) { return offerPrice / (1 - offer / 100); }
    /// Whether a sale with a usable discount is on.
    static bool IsDiscountActive();
    /// The store's price of a product, or a dash while the store has not answered.
    static std::string PriceLabel(int index);
    /// The text key of a catalogue text: "Coin bag" is COIN_BAG.
    static std::string KeyOf(std::string_view text);

    /// White, or the shortfall red when the player has too few coins.
    static void ShowCoinPrice(engine::ui::Text& label, int price);

    static void ShowAlert(std::string_view messageKey);
    static void ShowPurchaseSuccess();
    /// Tells the player when there is no connection.
    static bool RequireConnection();
};

} // namespace game
