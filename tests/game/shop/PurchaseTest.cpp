/*
 * Buys products through the whole game, with a test store and a backend that scripts can slow
 * down, fail or restore, and checks that what was paid for arrives exactly once. Begin clears the
 * countable goods, Ask or Buy starts a purchase, and Owned is compared with the table of what
 * products give. Kills and restarts between the steps show what had already reached the disk. The
 * last tests put a relay before a real backend, to count its requests and to plant purchases in
 * the saved profile.
 */
#include "game/GameTest.h"

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/saves/DataFolder.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/vip/StoreData.h"
#include "server/Server.h"
#include "support/CannedServer.h"

namespace game {
namespace {

// Holds everything that a purchase in these tests may change. Comparing it as a whole also catches
// goods that should not have come.
struct Holdings {
    int coins = 0, feathers = 0, headStarts = 0, carpets = 0;
    bool doubleCoins = false, noAds = false, riyadh = false;
    int tier = 0;

    bool operator==(const Holdings&) const = default;
    // GoogleTest finds this function by its name and uses it to print a failed comparison in
    // words.
    friend void PrintTo(const Holdings& h, std::ostream* out) {
        *out << fmt::format(
            "{} coins, {} feathers, {} head starts, {} carpets, double {}, no ads {}, Riyadh {}, VIP {}", h.coins,
            h.feathers, h.headStarts, h.carpets, h.doubleCoins, h.noAds, h.riyadh, h.tier);
    }
};

// The row number is the product's index, so the order has to follow that of Products. The first
// four numbers of a row are coins, feathers, head starts and carpets. A row that is missing at the
// end would compile and read as a product that gives nothing. The VIP tiers take the ads away as
// well.
const std::array<Holdings, Products::COUNT> GIVES{{
    {5000, 2, 1, 2},
    {12000, 5, 3, 5},
    {30000, 12, 6, 10},
    {65000, 25, 12, 20},
    {150000, 60, 25, 45},
    {.doubleCoins = true},
    {.noAds = true},
    {.riyadh = true},
    {.noAds = true, .tier = 1},
    {.noAds = true, .tier = 2},
    {.noAds = true, .tier = 3},
    {.coins = 20000},
    {.coins = 5000},
    {.coins = 12000},
    {.coins = 30000},
    {.feathers = 5},
    {.feathers = 12},
    {.feathers = 30},
    {.carpets = 5},
    {.carpets = 12},
    {.carpets = 30},
}};
const Holdings NOTHING;

class PurchaseTest : public test::GameTest {
protected:
    // The wait lets the launch settle before the counts are cleared, so that Owned shows just what
    // the test buys. The cleared counts are in memory and may not be on disk yet.
    void Begin(std::string_view script = "veteran") {
        Play(script);
        Play("wait 1; set profile.coins 0; set profile.feathers 0; set profile.headStarts 0; set profile.carpets 0");
    }

    // The counts come from the profile, the permanent products from the purchase controller and
    // the tier from the store data, so a grant has to reach all of these places.
    static Holdings Owned() {
        const UserData& profile = UserDetail::Profile();
        const auto shop = PurchaseController::Instance();
        return {profile.coinCount,  profile.FeatherCount, profile.headStartCount, profile.carpetCount,
                shop->isDoubleCoin, shop->isAdsRemoved,   shop->isRiyadPurchased, StoreData::ActiveTier()};
    }

    // Starts a purchase and leaves the store's sheet open. The kind of product decides which of
    // the controller's three entry points is used. Goods replace the catalogue's contents and are
    // passed on for consumable products, not for the other two kinds.
    void Ask(int index, std::optional<Goods> goods = {}) {
        // The index is noted whatever the result says, so an empty list means that the callback
        // was not called at all.
        const auto done = Callback<bool>::Unowned([this, index](bool) { told.push_back(index); });
        const auto shop = PurchaseController::Instance();
        if (Products::IsVip(index))
            shop->PurchaseSubscriptionProduct(index, done, IapTriggerPoint::ShopScreen);
        else if (Products::IsPermanent(index))
            shop->PurchaseNonConsumableProduct(index, done, IapTriggerPoint::ShopScreen);
        else
            shop->PurchaseConsumableProduct(index, done, IapTriggerPoint::ShopScreen, goods);
    }

    void Buy(int index, std::optional<Goods> goods = {}) {
        Ask(index, goods);
        Play("wait 0.1; tap sheetConfirmBtn; wait 1");
    }

    /// Leaves the home screen's pop-ups open, so that no reward gets into the count.
    void Restart() { Play("relaunch; until MainMenuScreen; wait 2"); }

    /// Starts again from what is on the disk at this moment, with no chance to save.
    void Kill() {
        // The tests slow or break a service to place the kill between two steps. Both services
        // work normally again for the launch that has to finish the purchase.
        GameTest::Kill();
        Play("service store ok; service backend ok; until MainMenuScreen; wait 2");
    }

    // The products whose callbacks have run, in the order of the calls. It belongs to the test and
    // outlives a restart of the game.
    std::vector<int> told;
};

class EveryProduct : public PurchaseTest, public testing::WithParamInterface<int> {};

TEST_P(EveryProduct, ArrivesOnceAndStays) {
    Begin();
    Buy(GetParam());
    EXPECT_EQ(Owned(), GIVES.at(GetParam()));
    EXPECT_EQ(told, std::vector{GetParam()});
    EXPECT_TRUE(UserDetail::Profile().pendingPurchases.empty());
    // Nothing saves the profile explicitly before the kill, so the grant itself has to write it to
    // disk.
    Kill();
    EXPECT_EQ(Owned(), GIVES.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shop, EveryProduct, testing::Range(0, Products::COUNT));

// Repeats the harder cases for one product of each kind, as they take long. It inherits the
// parameter from EveryProduct but not that class's tests, which GoogleTest ties to the suite they
// are named with.
class EachKind : public EveryProduct {
protected:
    void ExpectItOnceForGood() {
        EXPECT_EQ(Owned(), GIVES.at(GetParam()));
        // A second delivery could come at the next launch, so the goods are compared again after
        // it.
        Restart();
        EXPECT_EQ(Owned(), GIVES.at(GetParam()));
        EXPECT_TRUE(UserDetail::Profile().pendingPurchases.empty());
    }
};

TEST_P(EachKind, GivesNothingWhenCancelledOrFailed) {
    Begin();
    Ask(GetParam());
    Play("wait 0.1; tap sheetCloseBtn; wait 1; service store fail");
    // This second attempt meets a store that fails, after the first was cancelled at the sheet.
    Ask(GetParam());
    Play("wait 1; expect texts has The payment did not go through. Nothing was charged.; tap sheetCloseBtn; wait 1");
    Play("service store ok");
    EXPECT_EQ(Owned(), NOTHING);
    EXPECT_TRUE(told.empty());
    Restart();
    EXPECT_EQ(Owned(), NOTHING);
}

TEST_P(EachKind, IsNotGrantedAgainAsADuplicate) {
    // The store goes down after the payment, so it never hears that the purchase is complete.
    Begin();
    // The slow store leaves time to break it between the payment and the confirmation of the
    // purchase. The wait of 16 seconds outlasts the slow answer.
    Play("service store slow");
    Buy(GetParam());
    Play("service store fail; wait 16; service store ok");
    EXPECT_EQ(Owned(), GIVES.at(GetParam()));
    Ask(GetParam());
    // Asking again must not lead to a second payment, so no sheet may offer one. The earlier
    // purchase is recognised and its goods are not added again.
    Play("wait 1; expect tappable lacks sheetConfirmBtn");
    ExpectItOnceForGood();
}

TEST_P(EachKind, WaitsForABackendThatIsDown) {
    Begin();
    Play("service backend fail");
    Buy(GetParam());
    // Just the coins have to be held back here. The test leaves open whether a permanent product
    // works before the backend has answered.
    EXPECT_EQ(Owned().coins, 0);
    EXPECT_EQ(UserDetail::Profile().pendingPurchases.size(), 1u);
    // No tap follows, so the waiting purchase has to be reported again by itself within these 31
    // seconds.
    Play("service backend ok; wait 31");
    ExpectItOnceForGood();
}

TEST_P(EachKind, SurvivesAKillBeforeTheStoreAnswers) {
    Begin();
    // Puts the cleared counts on disk, as the kill below would otherwise bring back the coins from
    // before Begin.
    UserDetail::GetInstance()->Save();
    Play("service store slow");
    Buy(GetParam());
    // The store has not answered yet, so the game has nothing to grant. After the kill, the store
    // has to deliver the paid purchase to the next launch.
    EXPECT_EQ(Owned(), NOTHING);
    Kill();
    ExpectItOnceForGood();
}

TEST_P(EachKind, SurvivesAKillBeforeTheBackendAnswers) {
    Begin();
    Play("service backend slow");
    Buy(GetParam());
    // There is no explicit save before the kill, so the waiting purchase must have reached the
    // disk by itself.
    EXPECT_EQ(Owned().coins, 0);
    Kill();
    ExpectItOnceForGood();
}

TEST_P(EachKind, BoughtBeforeTheFirstSignInIsKeptAfterIt) {
    Begin("until MainMenuScreen");
    // A user id of 0 means that nobody has signed in. The goods are given all the same, and the
    // sign-in that follows may neither lose nor double them.
    Play("expect profile.userId == 0");
    Buy(GetParam());
    EXPECT_EQ(Owned(), GIVES.at(GetParam()));
    Play("veteran popups; wait 3; expect profile.userId > 0");
    ExpectItOnceForGood();
}

// Product 2 is a pack that can be bought repeatedly, the second value a permanent product and the
// third a subscription. Together they cover the three branches of Ask.
INSTANTIATE_TEST_SUITE_P(Shop, EachKind, testing::Values(2, Products::DOUBLE_COINS, Products::VIP_DIAMOND));

TEST_F(PurchaseTest, OverlappingPurchasesKeepTheirOwnGoodsAndBuyers) {
    Begin();
    Play("service backend slow");
    Buy(12);
    // The same product is bought twice while the first report is still on its way, this time with
    // its own goods. Matching by product alone would mix them up; the right sum is 5000 + 7 =
    // 5007.
    Buy(12, Goods{.coins = 7});
    Buy(15);
    // This purchase is cancelled at the sheet, so product 20 must be missing from both the goods
    // and the callbacks.
    Ask(20);
    Play("wait 0.1; tap sheetCloseBtn; wait 17");
    EXPECT_EQ(Owned(), (Holdings{.coins = 5007, .feathers = 5}));
    EXPECT_THAT(told, testing::UnorderedElementsAre(12, 12, 15));
}

class OfferBoughtBeforeAKill : public PurchaseTest, public testing::WithParamInterface<bool> {};

TEST_P(OfferBoughtBeforeAKill, GivesWhatTheOfferShowed) {
    // The store may be down at launch, and come up only for the buy tap.
    const bool storeUpLate = GetParam();
    Begin();
    if (storeUpLate)
        Play("service store fail; relaunch; home; service store ok");
    UserDetail::GetInstance()->Save();
    // The goods shown by the offer are known to this session alone unless they are written down.
    // The save came before this call, so the promise has to be saved after it, ahead of the kill.
    Ask(1, Goods{.coins = 700, .feathers = 4});
    Play("service store slow; wait 1; tap sheetConfirmBtn; wait 1");
    Kill();
    EXPECT_EQ(UserDetail::Profile().coinCount, 700);
    EXPECT_EQ(UserDetail::Profile().FeatherCount, 4);

    // The promise is kept once: the same pack bought later gives what the catalogue has.
    Buy(1);
    // The second purchase gives the full pack of 12000 coins and 5 feathers. With the 700 and 4
    // from the offer, that makes 12700 coins and 9 feathers.
    Holdings expected = GIVES.at(1);
    expected.coins += 700;
    expected.feathers += 4;
    EXPECT_EQ(Owned(), expected);
}

INSTANTIATE_TEST_SUITE_P(Shop, OfferBoughtBeforeAKill, testing::Bool(),
                         [](const auto& info) { return info.param ? "StoreUpLate" : "StoreUp"; });

TEST_F(PurchaseTest, AnOfferLeftUnpaidPromisesNothingToTheNextPurchase) {
    Begin();
    // The sheet stays open and the game is killed before anything is paid. The promise of 700
    // coins must end there, and the next purchase of the same pack gives the catalogue's 12000.
    Ask(1, Goods{.coins = 700});
    Play("wait 1");
    Kill();
    UserDetail::GetInstance()->Save();
    Ask(1);
    Play("service store slow; wait 1; tap sheetConfirmBtn; wait 1");
    Kill();
    EXPECT_EQ(Owned(), GIVES.at(1));
}

TEST_F(PurchaseTest, APackBoughtAfterAReinstallIsAddedToTheProgressThatComesBack) {
    Begin();
    Play("set profile.coins 300");
    // The 300 coins now lie with the account on the backend, which is what a reinstall gets back.
    UserDetailsModule::UploadUserData();
    Play("wait 1");
    // The game has to be gone before its files are removed, as it could write them again while it
    // runs.
    driver.reset();
    std::filesystem::remove_all(folder.Path() / "User_data_7");
    std::filesystem::remove(folder.Path() / "preferences.json");

    Begin("until MainMenuScreen; expect profile.userId == 0");
    Buy(12);
    // The sign-in brings the 300 coins of the account, and the 5000 bought before it are added:
    // 300 + 5000 = 5300. Taking either profile as it is would lose the other's coins.
    Play("veteran popups; wait 3; expect profile.coins == 5300");
    Restart();
    EXPECT_EQ(Owned().coins, 5300);
}

TEST_F(PurchaseTest, DoubleCoinsCountTwiceAlsoAfterAnUploadAndARestart) {
    const auto countsOneByOne = [this] {
        Play("start");
        bool sawOdd = false;
        // Looks at the counter ten times a second, for up to a minute or until 12 coins are
        // reached. With double coins it moves in steps of two, so an odd number shows that coins
        // still count once.
        for (int look = 0; look < 600 && Number("run.coins") < 12; ++look) {
            Play("auto 0.1");
            sawOdd |= static_cast<int>(Number("run.coins")) % 2 == 1;
        }
        Play("expect run.coins >= 12; until ResultScreen 180; wait 3; relaunch; home");
        return sawOdd;
    };
    Begin();
    EXPECT_TRUE(countsOneByOne());
    Buy(Products::DOUBLE_COINS);
    EXPECT_FALSE(countsOneByOne());
    // The run before this one ended on the result screen and in a relaunch, so this round shows
    // that the doubling survived both.
    EXPECT_FALSE(countsOneByOne());
}

TEST_F(PurchaseTest, ALateDeliveryTellsTheMissionsAndTheAnalyticsWhatItsBuyerWould) {
    Begin();
    std::vector<std::string> heard;
    // The name is copied into the listener because note has returned by the time the event comes.
    // The list is held by reference and lives until the test ends.
    const auto note = [&](std::string name) { return Action::Unowned([&heard, name] { heard.push_back(name); }); };
    EventConstants::PurchasedFeather.AddListener(note("feather"));
    EventConstants::PurchasedCarpet.AddListener(note("carpet"));
    Play("service backend fail");
    for (const int index : {12, 15, 18})
        Buy(index);
    // The goods arrive by the retry and not by the tap. The events for feathers and carpets have
    // to come then, once each.
    Play("service backend ok; wait 31");

    EXPECT_THAT(heard, testing::UnorderedElementsAre("feather", "carpet"));
    const auto journal = engine::ReadFile(folder.Path() / "services/analytics.jsonl").value_or("");
    const auto isCoinIncrease = [](const std::string& line) {
        // A line that cannot be parsed, such as the empty one after the last line break, becomes
        // an empty event and does not match.
        const engine::Json event = engine::Json::Parse(line).ValueOr({});
        // The report still has to name the ShopScreen that was passed with the tap, although the
        // delivery came later.
        return event["P1"].AsText() == "coin_increased" && event["P3"].AsText() == "ShopScreen" &&
               event["P4"].AsText() == "5000";
    };
    EXPECT_EQ(std::ranges::count_if(engine::Split(journal, '\n'), isCoinIncrease), 1);
}

TEST_F(PurchaseTest, AfterAnOfflineStartTheStoreComesUpWithTheConnection) {
    Begin();
    Play("net off; relaunch; home; wait 1");
    // An empty price means that the store has not come up. It has to do so once the net is back,
    // without another launch.
    EXPECT_EQ(PurchaseScript::Instance()->GetLocalisedAmount(12), "");
    Play("net on; wait 1");
    EXPECT_NE(PurchaseScript::Instance()->GetLocalisedAmount(12), "");
    Buy(12);
    EXPECT_EQ(Owned().coins, 5000);
}

TEST_F(PurchaseTest, ABuyTapWhileTheStoreIsDownTriesItAgainOrSaysWhyNot) {
    Begin();
    // The net is back but the store still fails, so the connection alone cannot bring it up and
    // the buy tap has to try.
    Play("service store fail; net off; relaunch; home; net on; wait 1");
    Ask(12);
    Play("wait 1; expect texts contains not available; expect tappable lacks sheetConfirmBtn; tap okayBtn; wait 1");
    Play("service store ok");
    Ask(12);
    Play("wait 1; tap sheetConfirmBtn; wait 1");
    EXPECT_EQ(Owned().coins, 5000);
    // The refused tap did not run its callback, so product 12 appears once.
    EXPECT_EQ(told, std::vector{12});
}

TEST_F(PurchaseTest, DiamondPutsTheGoldenBirdInTheCageAtOnceAfterARestartAndWithTheAccount) {
    const auto cagedBird = [] {
        const auto bird = engine::World::Current().Root().Find("CagedSorrik");
        // The model's origin is the path of the file it was loaded from, which tells the two birds
        // apart.
        return bird->Get<engine::ModelRenderer>()->GetModel()->origin;
    };
    Begin();
    EXPECT_THAT(cagedBird(), testing::EndsWith("figures/sorrik.glb"));
    Buy(Products::VIP_DIAMOND);
    EXPECT_THAT(cagedBird(), testing::EndsWith("figures/sorrik_golden.glb"));
    Restart();
    EXPECT_THAT(cagedBird(), testing::EndsWith("figures/sorrik_golden.glb"));

    // A reinstall: the tier comes back with the account.
    driver.reset();
    std::filesystem::remove_all(folder.Path() / "User_data_7");
    std::filesystem::remove(folder.Path() / "preferences.json");
    // Without the local files nobody is signed in and the bird is plain. The golden one may come
    // back with the account and without another launch.
    Play("until MainMenuScreen; wait 1");
    EXPECT_THAT(cagedBird(), testing::EndsWith("figures/sorrik.glb"));
    Play("veteran popups; wait 3; expect profile.vip_type == 3");
    EXPECT_THAT(cagedBird(), testing::EndsWith("figures/sorrik_golden.glb"));
}

TEST_F(PurchaseTest, ARefusedReceiptIsDroppedAndGivesNothing) {
    Begin();
    const std::string id = PurchaseScript::Instance()->GetProduct(14).id;
    // Hands the controller a paid result that the store did not make, with a receipt whose
    // signature is wrong. The backend refuses it, and the entry has to leave the waiting list or
    // it would be reported again and again.
    PurchaseController::Instance()->PurchaseResult(true, "", {id, "1", id + ":1:forged"});
    Play("wait 1; expect texts contains verified");
    EXPECT_EQ(Owned(), NOTHING);
    EXPECT_TRUE(UserDetail::Profile().pendingPurchases.empty());
}

TEST_F(PurchaseTest, ALateReportDoesNotBringBackAnEarlierTier) {
    Begin();
    Play("service backend fail");
    // This report fails and waits. Diamond is bought and reported in the meantime, so the older
    // Gold report goes out last and must not lower the tier.
    Buy(Products::VIP_GOLD);
    Play("service backend ok");
    Buy(Products::VIP_DIAMOND);
    Play("wait 31");
    Restart();
    EXPECT_EQ(Owned().tier, 3);
    // The id is one lower than the tier in this case: 2 for tier 3.
    EXPECT_EQ(UserDetail::Profile().currentVipData.value().id, 2);
}

/// The real backend behind a relay that keeps what it is asked.
class RelayedPurchaseTest : public PurchaseTest {
protected:
    RelayedPurchaseTest() {
        // The relay passes requests on unchanged and keeps a copy of them. The endpoint is set in
        // the constructor, before Begin launches the game.
        relay.Relay(backend.Endpoint(), [](const std::string&, const std::string& body) { return body; });
        settings.game.endpoint = relay.Url();
    }
    // The relay and the backend are destroyed before the members of the base class, so the game is
    // stopped here first and does not outlive the server it talks to.
    ~RelayedPurchaseTest() override { driver.reset(); }

    // Counts the requests from one position up to but not including another whose text contains
    // the method. Both ends are cut to the number of requests, so the defaults cover the whole
    // list.
    std::size_t Asked(std::string_view method, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        const std::vector<std::string> requests = relay.Requests();
        const auto end = requests.begin() + static_cast<std::ptrdiff_t>(std::min(to, requests.size()));
        return std::count_if(
            requests.begin() + static_cast<std::ptrdiff_t>(std::min(from, requests.size())), end,
            [method](const std::string& request) { return request.find(method) != std::string::npos; });
    }

    /// The saved profile of a player who has quit, and its coins and user.
    struct Saved {
        engine::Json profile;
        int coins = 0;
        int userId = 0;
    };
    Saved Quit() {
        // The file is read after the game has quit, when nothing can change it any more.
        // SavePending needs the same order, as a running game could write over the planted
        // purchases.
        driver->Quit();
        engine::Json profile = engine::Json::Parse(engine::ReadFile(SavePath()).value()).ValueOr({});
        const int coins = static_cast<int>(profile["coinCount"].AsInteger().value());
        const int userId = static_cast<int>(profile["userId"].AsInteger().value());
        return {std::move(profile), coins, userId};
    }
    /// Leaves the saved profile with these purchases waiting for the backend.
    void SavePending(engine::Json profile, engine::Json pending) {
        engine::WriteFile(SavePath(), profile.Set("pendingPurchases", std::move(pending)).Dump());
    }

    // Members are destroyed in reverse order, so the relay goes before the backend that it
    // forwards to.
    server::Server backend{server::Settings::ForThisBuild(folder.Path() / "backend")};
    test::CannedServer relay;

private:
    std::filesystem::path SavePath() const { return folder.Path() / "User_data_7/userdata_1.dat"; }
};

/// A paid pack of 5,000 coins that the backend has not heard of yet, with a receipt that the test store has signed or
/// one that it has not.
engine::Json PendingCoinPack(const std::string& transactionId, int userId, bool isSigned) {
    // A receipt is the product, the transaction and the signature, joined by colons. The signature
    // is the HMAC-SHA256 of the text before it, in hexadecimal, made with the key that the store's
    // own settings hold.
    const std::string claim = "sorrik.coin_pack_1:" + transactionId;
    const std::string key = *engine::LoadJsonAsset("server/store.json")["receiptKey"].AsText();
    const std::string signature = isSigned ? engine::crypto::ToHex(engine::crypto::HmacSha256(key, claim)) : "forged";
    return engine::Json::Object({{"transactionId", transactionId},
                                 {"receipt", claim + ":" + signature},
                                 {"productIndex", 12},
                                 {"masterIapId", 12},
                                 {"userId", userId},
                                 {"goods", engine::Json::Object({{"coins", 5000}})}});
}

TEST_F(RelayedPurchaseTest, ManyPurchasesLeftByAnEarlierLaunchArriveOnceAndHoldNoOtherRequestBack) {
    Begin();
    auto [profile, coins, userId] = Quit();
    constexpr int PAID = 2000;
    constexpr int FORGED = 3;
    engine::Json pending = engine::Json::Array();
    // Numbers 0 to 1999 are signed and the last three are not, so 2000 packs have to arrive and 3
    // have to be dropped.
    for (int number = 0; number < PAID + FORGED; ++number)
        pending.Add(PendingCoinPack(fmt::format("earlier-{}", number), userId, number < PAID));
    SavePending(std::move(profile), std::move(pending));

    Play("relaunch; until MainMenuScreen");
    // Small steps stop the game just after the first report has gone out, so that the upload below
    // falls among the others.
    for (int step = 0; step < 600 && Asked("iap.purchase") == 0; ++step)
        Play("wait 0.01");
    // Marks where the search for the upload begins, as the launch may have sent an update of its
    // own.
    const std::size_t sent = relay.Requests().size();
    UserDetailsModule::UploadUserData();
    Play("wait 20; expect texts contains verified");

    EXPECT_EQ(UserDetail::Profile().coinCount, coins + PAID * 5000);
    EXPECT_TRUE(UserDetail::Profile().pendingPurchases.empty());
    // Exactly 2003 reports means that none was sent twice.
    EXPECT_EQ(Asked("iap.purchase"), PAID + FORGED);
    // The upload went out while the purchases were still being reported, rather than after them all.
    const std::vector<std::string> requests = relay.Requests();
    const auto upload =
        std::find_if(requests.begin() + static_cast<std::ptrdiff_t>(sent), requests.end(),
                     [](const std::string& request) { return request.find("userData.update") != std::string::npos; });
    ASSERT_NE(upload, requests.end());
    const auto at = static_cast<std::size_t>(upload - requests.begin());
    // Reports on both sides of the upload show that it did not have to wait for the whole list.
    EXPECT_GT(Asked("iap.purchase", 0, at), 0u);
    EXPECT_GT(Asked("iap.purchase", at), 0u);
    Restart();
    EXPECT_EQ(UserDetail::Profile().coinCount, coins + PAID * 5000);
}

TEST_F(RelayedPurchaseTest, APurchaseWhoseGoodsADamagedProfileLostBringsItsProductsGoods) {
    Begin();
    auto [profile, coins, userId] = Quit();
    engine::Json pending = engine::Json::Array();
    // The first value is not an object, so the goods count as lost and product 12's 5000 coins
    // take their place. The second can be read, so its 7 coins are given as they stand.
    for (const engine::Json& goods : {engine::Json("x"), engine::Json::Object({{"coins", 7}})})
        pending.Add(
            PendingCoinPack(fmt::format("earlier-{}", pending.Items().size()), userId, true).Set("goods", goods));
    SavePending(std::move(profile), std::move(pending));

    Play("relaunch; until MainMenuScreen; wait 5");
    EXPECT_TRUE(UserDetail::Profile().pendingPurchases.empty());
    // What the record says it gives, when it says anything, as an offer's goods are not the product's.
    EXPECT_EQ(UserDetail::Profile().coinCount, coins + 5000 + 7);
}

} // namespace
} // namespace game
