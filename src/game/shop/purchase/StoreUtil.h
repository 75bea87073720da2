// PROVISIONAL
#pragma once

#include <string>

namespace game {

class StoreUtil {
public:
    /// The price before a discount of that many percent.
    static std::string GetPriceWithCurrency(const std::string& price, float /*offerDiscount*/) { return price; }
};

} // namespace game
