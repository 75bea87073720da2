// Checks the store's receipts and remembers what they entitle to. Coins and the like are for the game to add.

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "server/Feature.h"
#include "server/features/Unlocks.h"
#include "server/features/Users.h"

namespace server {

namespace {

namespace crypto = engine::crypto;

struct Receipt {
    std::string transactionId;
    /// Its entry in the store's catalogue.
    Row product;
};

/// A receipt is "product:transaction:signature".
Receipt Verify(const Call& call, const std::string& text) {
    const Json& store = call.Catalogue("store");
    const std::vector<std::string> parts = engine::Split(text, ':');
    if (parts.size() == 3) {
        const std::string signature = crypto::HmacSha256(Row{store}.Text("receiptKey"), parts[0] + ':' + parts[1]);
        for (const Json& product : store["products"].Items())
            if (Row{product}.Text("id") == parts[0] && crypto::SecretsMatch(parts[2], crypto::ToHex(signature)))
                return {parts[1], {product}};
    }
    throw Refusal{Code::PurchaseRefused, "The receipt is not valid"};
}

void Entitle(Call& call, const Row& product) {
    if (product.Bool("doubleCoins"))
        call.db.Run("UPDATE users SET is_permanent_double_coin = 1 WHERE id = ?", call.userId);
    if (product.Bool("noAds"))
        call.db.Run("UPDATE users SET is_remove_ads = 1 WHERE id = ?", call.userId);
    if (const int tier = product.Int("vipType"))
        call.db.Run("UPDATE users SET is_vip_user = 1, vip_type = ? WHERE id = ?", tier, call.userId);
    if (const int city = product.Int("locationId"))
        UnlockLocation(call, city);
}

/// A receipt that came before the first sign-in belongs to nobody, until a user shows it.
void Redeem(Call& call, const Receipt& receipt) {
    const int owner =
        call.db.First("SELECT user_id FROM purchases WHERE transaction_id = ?", receipt.transactionId).Int("user_id");
    if (owner != 0 && owner != call.userId)
        throw Refusal{Code::PurchaseRefused, "The receipt is another player's"};
    if (owner != 0)
        return;
    call.db.Run("INSERT OR REPLACE INTO purchases VALUES (?, ?, ?, ?)", receipt.transactionId, call.userId,
                receipt.product.Text("id"), call.Now());
    if (call.userId != 0)
        Entitle(call, receipt.product);
}

/// The master id is only echoed: the game numbers the permanent products in two ways, and a receipt cannot lie.
Json Purchase(Call& call) {
    const int masterIapId = call.Int("master_iap_id", -1);
    if (call.Has("amount") && !engine::ParseFloat(call.Text("amount")))
        throw Refusal{Code::InvalidInteger, "amount must be a number"};
    if (call.Has("iap_data"))
        Redeem(call, Verify(call, call.Text("iap_data", Call::LONG_TEXT)));
    return Json::Object({{"master_iap_id", masterIapId}});
}

const bool registered = RegisterFeature({
    .tables = R"(
        CREATE TABLE IF NOT EXISTS purchases (
            transaction_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL, product_id TEXT NOT NULL, time INTEGER);)",
    .methods = {{"iap.purchase", Access::UserOrSignedOut, Purchase}},
});

} // namespace

} // namespace server
