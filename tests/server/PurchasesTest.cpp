/*
 * Reports purchases through `iap.purchase` and reads the user back, to pin that the signed
 * receipt, not the id or amount beside it, decides what is owned. `Receipt` signs with the key
 * from the backend's own asset, so tests can make good and spoiled receipts, and `Report` sends
 * one as the current user.
 */
#include "server/ServerTest.h"

#include "engine/crypto/Crypto.h"
#include "engine/storage/Json.h"

namespace {

class PurchasesTest : public test::ServerTest {
protected:
    static std::string Receipt(const std::string& product, const std::string& transaction) {
        const std::string key = engine::LoadJsonAsset("server/store.json")["receiptKey"].AsText().value();
        // For `coin_pack_1` and `a` the signed claim is `sorrik.coin_pack_1:a`, so changing either
        // half spoils the signature.
        const std::string claim = "sorrik." + product + ':' + transaction;
        return claim + ':' + engine::crypto::ToHex(engine::crypto::HmacSha256(key, claim));
    }

    int Report(const std::string& receipt, const std::string& masterId = "6") {
        return Post("iap.purchase", {{"master_iap_id", masterId}, {"amount", "5000"}, {"iap_data", receipt}}).code;
    }
};

TEST_F(PurchasesTest, OnlyTheReceiptSaysWhatWasBought) {
    SignIn();
    EXPECT_EQ(Report("", "14"), 1);
    EXPECT_EQ(Report(Receipt("coin_pack_1", "a")), 1);
    EXPECT_EQ(Report(Receipt("permanent_double_coin", "b"), "7"), 1);
    // The second is properly signed but names an unknown product; the third has one digit too many
    // after its signature.
    for (const std::string& forged :
         {std::string("x"), Receipt("no_such_thing", "c"), Receipt("remove_ads", "d") + "0"})
        EXPECT_EQ(Report(forged), 257) << forged;

    const Reply user = Get("user.getDetail");
    EXPECT_EQ(user["is_permanent_double_coin"], Json(true));
    EXPECT_EQ(user["is_remove_ads"], Json(false));
    EXPECT_EQ(user["is_vip_user"], Json(false));
    EXPECT_EQ(user["total_coins"], Json(0));
}

TEST_F(PurchasesTest, AReceiptCountsOnceAndForTheFirstUserWhoShowsIt) {
    const std::string gold = Receipt("vip_gold_subscription", "a");
    EXPECT_EQ(Report(gold), 1);
    SignIn();
    EXPECT_EQ(Report(gold), 1);
    EXPECT_EQ(Get("user.getDetail")["vip_type"], Json(1));
    EXPECT_EQ(Report(Receipt("vip_diamond_subscription", "b")), 1);
    // Showing the older receipt again is answered with 1, but must not take the user back from
    // type 3 to type 1.
    EXPECT_EQ(Report(gold), 1);

    const Reply user = Post("userData.update", {{"is_vip_user", "2"}});
    EXPECT_EQ(user["vip_type"], Json(3));
    EXPECT_EQ(user["is_vip_user"], Json(true));

    SignIn("another phone");
    EXPECT_EQ(Report(gold), 257);
}

} // namespace
