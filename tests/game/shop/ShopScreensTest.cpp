/*
 * Drives the shop, its pop-ups and the currency bars through scripts passed to Play, then checks
 * the result in the profile, the log or the tree of drawn objects. The size and language tests run
 * once for each parameter pair and measure text in screen pixels; the others use the plain
 * fixture. A typical test sets the profile to known numbers, opens a screen, taps through a
 * purchase and compares the balance. Script steps run in order, and many waits are part of the
 * check, since they place the reading inside a fade, before a reply or after it.
 */
#include "game/GameTest.h"

#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PriceButtons.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/ShopRemoteConfig.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/Booster.h"
#include "game/shop/screens/BundleScreen.h"
#include "game/shop/screens/ShopOffersScreen.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/shop/screens/SpecialRewardScreen.h"
#include "game/shop/vip/StoreData.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/ToastMessageController.h"

#include <array>
#include <cmath>

namespace game {
namespace {

using ShopScreensTest = test::GameTest;

/// A screen size and a language.
class TopBarTest : public test::GameTest, public testing::WithParamInterface<std::tuple<Vec2, std::string>> {
protected:
    /// Screen pixels for each unit of the canvas, which is 1080 wide or 1920 high at the least.
    static float PixelsPerUnit() {
        const Vec2 size = std::get<0>(GetParam());
        // The smaller ratio wins, so the whole 1080 by 1920 area fits. For 720 by 960 the ratios
        // are 0.67 and 0.5, giving 0.5, and the spare width becomes extra canvas units.
        return std::min(size.x / 1080, size.y / 1920);
    }
    /// A count of the bar on `screen` is drawn whole, with no digit below `MIN_PIXELS`, and clear of its icon and of
    /// the "+" beside it.
    void ExpectLegible(std::string_view screen, std::string_view textId) {
        SCOPED_TRACE(fmt::format("{}/{}", screen, textId));
        const auto found = engine::ui::inspect::Find(fmt::format("{}/{}", screen, textId));
        // A fatal assertion in a helper leaves just this helper, so the caller's loop still goes
        // on to the next count.
        ASSERT_EQ(found.size(), 1u);
        auto& label = *found.front()->Get<engine::ui::Text>();
        // The full text is compared first, because a shortened or regrouped number would make the
        // width checks below pass for the wrong string.
        EXPECT_EQ(label.GetText(), "2147483647");
        EXPECT_FALSE(label.Overflows());
        // The shown size is the one after any shrinking to fit. At 0.5 pixels for each unit, 14
        // pixels means a shown size of at least 28 canvas units.
        EXPECT_GE(label.ShownFontSize() * PixelsPerUnit(), MIN_PIXELS);
        const engine::ui::Box box = label.GetRect().ScreenBox();
        // The label's box may be wider than its digits, so the extent is worked out from the text:
        // the natural width, scaled by how far the font was shrunk, turned into pixels and halved.
        // This takes the text to be centred in its box.
        const float half = label.NaturalWidth() * label.ShownFontSize() / label.FontSize() * PixelsPerUnit() / 2;
        const float left = box.Centre().x - half, right = box.Centre().x + half;
        // The neighbours are the other children of the label's parent, so an icon or button placed
        // elsewhere in the tree is not compared.
        for (const engine::ui::Rect* beside : label.GetRect().Parent()->Children()) {
            if (beside == &label.GetRect())
                continue;
            const engine::ui::Box other = beside->ScreenBox();
            // The digits must end before the neighbour begins or begin after it ends, give or take
            // TOUCH. With a neighbour starting at x = 100, a right edge of 101 passes and 101.5
            // fails, unless the text lies wholly on the other side.
            EXPECT_TRUE(right <= other.min.x + TOUCH || left >= other.max.x - TOUCH)
                << "the count runs " << left << " to " << right << ", beside it lies " << other.min.x << " to "
                << other.max.x;
        }
    }

    /// The font's size in pixels: its digits are about three quarters of it high.
    static constexpr float MIN_PIXELS = 14;
    /// A digit's advance is wider than its ink by about a pixel at either side.
    static constexpr float TOUCH = 1;
};

// Uses 2147483647, the largest 32-bit signed value, as the widest count of ten digits. The home
// bar and the shop bar are separate objects with different text names, so each is measured on its
// own screen.
TEST_P(TopBarTest, EveryCountUpToTenDigitsIsLegibleOnTheHomeAndShopBars) {
    const auto& [size, language] = GetParam();
    // The size is set before the first Play, so that the game starts with it and lays out its
    // canvas for it.
    settings.screenSize = size;
    Play("veteran; set profile.coins 2147483647; set profile.feathers 2147483647; set profile.carpets 2147483647");
    Play(fmt::format("language {}; home; wait 1", language));
    for (const char* count : {"coinCountText", "featherCountText", "carpetCountText"})
        ExpectLegible("MainMenuScreen", count);
    Play("tap shopButton; until ShopScreen; wait 1");
    for (const char* count : {"coinCount", "featherCount", "carpetCount"})
        ExpectLegible("ShopScreen", count);
}

// Covers screens that carry their own counts. The mission screen shows three currencies, while the
// profile, outfit and location screens are checked for coins alone.
TEST_P(TopBarTest, EveryCountUpToTenDigitsIsLegibleOnTheScreensThatShowTheirOwnCurrencies) {
    const auto& [size, language] = GetParam();
    settings.screenSize = size;
    Play("veteran; set profile.coins 2147483647; set profile.feathers 2147483647; set profile.carpets 2147483647");
    Play(fmt::format("language {}; home; tap missionAndChallengeBtn; until MissionAndChallengeScreen; wait 1",
                     language));
    for (const char* count : {"coinText", "featherText", "carpetText"})
        ExpectLegible("MissionAndChallengeScreen", count);
    // Each route starts from home again, except the outfit screen, which is reached from the
    // profile screen.
    Play("home; tap profileButton; until ProfileScreen; wait 1");
    ExpectLegible("ProfileScreen", "coinCount");
    Play("tap outfitsBtn; until OutfitScreen; wait 1");
    ExpectLegible("OutfitScreen", "coinCount");
    Play("home; tap locationButton; until LocationSelectionScreen; wait 1");
    ExpectLegible("LocationSelectionScreen", "coinCount");
}

// Compares the left edges of the counters on three bars, in Arabic as well as English, so the
// order is expected to stay the same in both languages.
TEST_P(TopBarTest, TheCurrenciesStandInOneOrderOnEveryBar) {
    const auto& [size, language] = GetParam();
    settings.screenSize = size;
    Play(fmt::format("veteran; language {}; home; wait 1", language));
    const auto left = [](std::string_view screen, std::string_view textId) {
        const auto found = engine::ui::inspect::Find(fmt::format("{}/{}", screen, textId));
        // The parent's box is used because the text's own box may sit differently inside each
        // counter. A text that is not found gives NAN, and since comparisons with NAN are false,
        // the order checks then fail instead of passing unnoticed.
        return found.empty() ? NAN : found.front()->Get<engine::ui::Rect>()->Parent()->ScreenBox().min.x;
    };
    const auto expectInOrder = [&](std::string_view screen, std::array<const char*, 3> counts) {
        SCOPED_TRACE(screen);
        const float coins = left(screen, counts[0]), feathers = left(screen, counts[1]),
                    carpets = left(screen, counts[2]);
        // Coins and feathers may share a left edge, but carpets must start strictly to the right
        // of feathers.
        EXPECT_LE(coins, feathers);
        EXPECT_LT(feathers, carpets);
    };
    expectInOrder("MainMenuScreen", {"coinCountText", "featherCountText", "carpetCountText"});
    Play("tap missionAndChallengeBtn; until MissionAndChallengeScreen; wait 1");
    expectInOrder("MissionAndChallengeScreen", {"coinText", "featherText", "carpetText"});
    Play("home; tap shopButton; until ShopScreen; wait 1");
    expectInOrder("ShopScreen", {"coinCount", "featherCount", "carpetCount"});
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, TopBarTest,
                         testing::Combine(testing::Values(Vec2(540, 960), Vec2(720, 960), Vec2(540, 1260)),
                                          testing::Values("english", "arabic")));

// The old price is the price divided by the share still paid: 4.99 at 50 percent off gives 4.99 /
// 0.5 = 9.98, and ¥120 at 30 gives 120 / 0.7 = 171.4, shown as ¥171 because the input has no
// decimals. A trailing euro sign moves to the front. An empty price, a discount of 100, which
// would divide by zero, and the prefix "US$" come back unchanged.
TEST_F(ShopScreensTest, TheOldPriceIsWorkedBackFromTheDiscountToTheCurrencysDecimals) {
    Launch();
    const std::tuple<const char*, float, const char*> cases[] = {
        {"$4.99", 50, "$9.98"}, {"4.99€", 50, "€9.98"}, {"$1.99", 30, "$2.84"},  {"£1.00", 70, "£3.33"},
        {"¥120", 30, "¥171"},   {"", 50, ""},           {"$4.99", 100, "$4.99"}, {"US$4.99", 50, "US$4.99"},
    };
    for (const auto& [price, discount, old] : cases)
        EXPECT_EQ(StoreUtil::GetPriceWithCurrency(price, discount), old) << price;
}

// Reaches the sale through the pop-ups that follow a start, so the script has to close the daily
// reward before the offer can appear.
TEST_F(ShopScreensTest, ASalesBuyButtonsAreTheMainActionsGreenNotTheShortfallsRed) {
    Play("veteran popups; until NewDailyRewardScreen; wait 1; back; until OfferScreen 5; wait 1; tap saleBuyBtn");
    Play("until StoreScreen 1; wait 1; expect texts has $3.98");
    const auto rows = engine::FindComponents<PriceButtons>();
    // Without this check the loop below would pass with no rows at all.
    ASSERT_FALSE(rows.empty());
    for (const Ref<PriceButtons>& row : rows) {
        const std::vector<Object*>& buttons = row->GetObject().Children();
        ASSERT_EQ(buttons.size(), 2u);
        const auto sprite = [](const Object* button) { return button->Get<engine::ui::Image>()->GetSprite(); };
        // Both buttons of a row must carry the same sprite, and the next check pins which one.
        // Comparing the pair first shows whether a failure lies in one button or in both.
        EXPECT_EQ(sprite(buttons[1]), sprite(buttons[0]));
        EXPECT_EQ(sprite(buttons[1]), engine::ui::Sprite("kit/button_green"));
    }
}

// Feeds the remote settings bad and good entries together, to show that a faulty entry is dropped
// by itself while its valid neighbours still take effect.
TEST_F(ShopScreensTest, RemoteRewardsChangeOnlyWhatTheyNameProperly) {
    LaunchToHome();
    // Text that cannot be parsed goes in first; the valid settings that follow must still be
    // applied.
    ShopRemoteConfig::Apply("{not json");
    ShopRemoteConfig::Apply(R"({
        "coinPacks": [{"master_iap_id": 16, "count": "many"}, {"master_iap_id": 17, "count": 8000},
                      {"master_iap_id": 18, "count": 11000}, {"master_iap_id": 99, "count": 1}],
        "iapBundles": [{"master_iap_id": 1, "rewards": {"vipType": [2, 3, -1], "coins": [0, 0, 9000],
                        "headstart": [0, 0, 1], "feathers": [0, 0, 1], "carpets": [0, 0, 1]}}],
        "boosters": [{"level": 1, "coins": 50}, {"level": 9, "coins": 1}]})");
    const MasterIapScriptableObject& catalogue = PurchaseController::Catalogue();
    EXPECT_EQ(catalogue.GetGoods(12).coins, 5000);
    EXPECT_EQ(catalogue.NearestCoinPack(5000)->count, 8000);
    // 9500 is exactly halfway between 8000 and 11000, and the tie goes to the smaller pack. One
    // coin more, 9501, tips it to the larger.
    EXPECT_EQ(catalogue.NearestCoinPack(9500)->count, 8000);
    EXPECT_EQ(catalogue.NearestCoinPack(9501)->count, 11000);
    // Tier 2 alone receives the 9000 coins from the remote bundle; tiers 0, 3 and 7 give other
    // amounts. The tier is set before each lookup because the lookup takes no tier argument and
    // depends on the stored one.
    for (const auto& [tier, coins] : {std::pair(0, 5000), {2, 9000}, {3, 6000}, {7, 5000}}) {
        StoreData::SetTier(tier);
        EXPECT_EQ(catalogue.GetConsumableMasterIapId(0), std::pair(1, coins));
    }
    EXPECT_EQ(ScriptableObjectLoader::Instance()->SorrikUpgradeCostData().GetSorrikUpgradeCost(1)->Coins, 50);
}

// The same pop-up object serves both notices, so the icon is fetched once and its sprite read
// twice. A tick left over from the purchase would show up in the second check.
TEST_F(ShopScreensTest, APurchaseIsAnnouncedWithTheTickAndTheNextNoticeWithTheWarning) {
    Play("veteran; tap addCoinsButton; wait 3; tap coinPackBtn; wait 0.2; tap sheetConfirmBtn; wait 1");
    const auto icon = CommonPopUpScreen::GetInstance()->GetObject().Find("alertIcon")->Get<engine::ui::Image>();
    EXPECT_EQ(icon->GetSprite(), engine::ui::Sprite("check"));
    Play("tap okayBtn; wait 1");
    StoreUtil::ShowAlert("INSUFFICIENT_COINS");
    EXPECT_EQ(icon->GetSprite(), engine::ui::Sprite("warning"));
}

TEST_F(ShopScreensTest, BoosterCardsFadeInOneAfterAnotherAndStopAtTheHighestLevel) {
    Play("veteran; set profile.coins 50000; set profile.charmLevel 4");
    // The screen is activated directly, so the 0.3 seconds below count from the opening itself and
    // not from a tap and a change of screen.
    ScreenFactory::Instance()->Activate<ShopScreen>();
    Play("wait 0.3");
    const auto cards = engine::FindComponents<Booster>();
    ASSERT_EQ(cards.size(), 6u);
    const auto alpha = [&](int i) { return cards.at(i)->GetComponent<engine::ui::Group>()->Alpha(); };
    // At this moment the second card trails the first by about a quarter of the fade, and the
    // sixth has not begun. A change to the fade's length or to the delay between cards moves these
    // numbers.
    EXPECT_NEAR(alpha(0) - alpha(1), 0.25, 0.05);
    EXPECT_EQ(alpha(5), 0);
    // Going from level 4 to 5 costs 20000, so 50000 becomes 30000. Level 5 is the highest: the
    // card then reads MAX and another tap leaves the level alone.
    Play("wait 1; tap upgradeBtn; wait 0.1; expect profile.charmLevel == 5; expect profile.coins == 30000");
    Play("expect texts has MAX; tap upgradeBtn; expect profile.charmLevel == 5");
}

// Opens the offers at three different places in the list. The fade has to start with the first row
// in view, otherwise a list opened further down would stay blank while rows above it faded in.
TEST_F(ShopScreensTest, TheOffersInViewFadeInFirstWhereverTheListOpens) {
    Play("veteran");
    // Collects the opacity of the rows that the scroll area currently shows, in the order of the
    // content's children. It looks the list up afresh at each call, as every opening goes through
    // home first.
    const auto alphasInView = [] {
        const auto& list = *engine::FindSingleton<ShopOffersScreen>()->GetComponent<engine::ui::Scroll>();
        std::vector<float> alphas;
        for (const engine::ui::Rect* row : list.Content().Children())
            if (list.Shows(*row))
                alphas.push_back(row->GetComponent<engine::ui::Group>()->Alpha());
        return alphas;
    };
    const std::pair<const char*, const char*> openings[] = {
        {"tap featherPanelBtn", "Feather Packs"},
        {"tap addCoinsButton", "Coin Packs"},
        {"tap shopButton; wait 1; tap offerBtn", "VIP Club"},
    };
    for (const auto& [open, heading] : openings) {
        Play(fmt::format("home; {}; wait 0.05", open));
        const std::vector<float> opening = alphasInView();
        ASSERT_FALSE(opening.empty()) << open;
        // After 0.05 seconds the first visible row must already have begun to appear.
        EXPECT_GT(opening.front(), 0) << open;
        // Opacity must not rise from one row to the next. Equal neighbours pass, so several rows
        // still at 0 are accepted after the first.
        EXPECT_TRUE(std::ranges::is_sorted(opening, std::greater<>())) << open;
        Play("wait 1.2");
        EXPECT_THAT(alphasInView(), testing::Each(testing::Gt(0.99f))) << open;
        Play(fmt::format("expect texts has {}", heading));
    }
}

// Goes through both tabs in each language. The three seconds after each tap give the cards time to
// appear before the whole screen is searched for text that overflows.
TEST_F(ShopScreensTest, TheOffersFitInBothLanguages) {
    Play("veteran; open ShopScreen");
    for (const char* language : {"english", "arabic"})
        for (const char* tab : {"boosterBtn", "offerBtn"}) {
            Play(fmt::format("language {}; wait 0.5; tap {}; wait 3", language, tab));
            EXPECT_THAT(engine::ui::inspect::OverflowingTexts(ScreenFactory::Instance()->currentScreen()->GetObject()),
                        testing::IsEmpty());
        }
}

// Buys a VIP tier and then a bundle, and looks for the lines that this leaves in the log.
TEST_F(ShopScreensTest, TheOfferCardsLogWhatTheyShowAndWhatIsBought) {
    Play("veteran; open ShopScreen; wait 1; tap offerBtn; wait 3");
    Play("tap vipPanelBtn; wait 2; tap offerButton; wait 0.2; tap sheetConfirmBtn; wait 3; tap okayBtn; tap closeBtn");
    // This drag and tap use screen positions, not names, so they depend on the height and order of
    // the offer cards. A change to that layout needs new numbers here.
    Play("wait 1; drag 270 300 270 900; wait 1; tap 448 786; wait 0.2; tap sheetConfirmBtn; wait 2");
    const std::string log = engine::ReadFile(folder.Path() / "sorrik.log").value();
    for (const char* line :
         {"[PremiumPack] ::: double purchased: False, False\n", "[PremiumPack] ::: Remove Ads : False, False\n",
          "[ExcitingBundle] ::: status: True name:Caravan bundle\n", "Purchase success"})
        EXPECT_THAT(log, testing::HasSubstr(line));
}

// Starts offline, where the price must be absent, then restores the network with the shop still
// open. The price has to appear without the screen being reopened.
TEST_F(ShopScreensTest, AnOpenShopFillsInItsPricesWhenTheStoreComesUp) {
    Play("veteran; net off; relaunch; home; set profile.feathers 0");
    Play("tap shopButton; wait 1; tap offerBtn; wait 2; expect texts omits $4.99; net on; wait 5");
    Play("expect texts has $4.99");

    // The same check for the store reached by feeding. With the feathers set to 0 above, the feed
    // button leads to StoreScreen instead of feeding.
    Play("home; net off; relaunch; home; tap profileButton; wait 1; tap sorrikBtn; wait 0.5; tap feedPetBtn; wait 2");
    Play("expect screens has StoreScreen; expect texts omits $4.99; net on; wait 5; expect texts has $4.99");
}

// The buyer leaves while the slow backend is still working. The pack must be granted and announced
// although the card that started the purchase is gone; starting from 0 coins, a total of 5000
// means it came exactly once.
TEST_F(ShopScreensTest, APackArrivesAfterItsCardIsGone) {
    Play("veteran; set profile.coins 0; tap addCoinsButton; wait 3; service backend slow");
    Play("tap coinPackBtn; wait 0.2; tap sheetConfirmBtn; wait 1; back; wait 16");
    Play("expect profile.coins == 5000; expect texts contains successful");
}

// With the backend failing, the purchase ends in a long notice, which is measured in each
// language.
TEST_F(ShopScreensTest, APurchaseNoticeWrapsInsideTheScreenInBothLanguages) {
    Play("veteran; set profile.coins 0");
    for (const auto& [language, notice] : {std::pair("english", "It will arrive as soon as we reach the server."),
                                           std::pair("arabic", "ستصلك مشترياتك فور الاتصال بالخادم.")}) {
        Play(fmt::format("home; language {}; tap addCoinsButton; wait 3; service backend fail", language));
        Play("tap coinPackBtn; wait 0.2; tap sheetConfirmBtn; wait 0.6");
        Play(fmt::format("expect texts contains {}", notice));
        // This comes after the script has found the notice's text, so at least one toast is on
        // show when the sizes are read. Inactive children are skipped.
        const Ref<Object> toasts = engine::FindComponent<ToastMessageController>()->GetObject();
        EXPECT_THAT(engine::ui::inspect::OverflowingTexts(*toasts), testing::IsEmpty()) << language;
        // Clear of the screen's edges on the narrowest canvas, which is 1080 wide.
        for (const Object* toast : toasts->Children())
            if (toast->IsActive())
                EXPECT_LE(toast->Get<engine::ui::Rect>()->Size().x, 960) << language;
        // The backend works again for 35 seconds before the next language, which keeps one round's
        // purchase and notice out of the other.
        Play("service backend ok; wait 35");
    }
}

// The opener is answered with false when the player goes back and with true after a purchase.
// ElementsAre wants exactly these two values in this order, so a second answer from either showing
// would fail too.
TEST_F(ShopScreensTest, TheBundleScreenAnswersItsOpenerOnTheBackKeyAndOnAPurchase) {
    std::vector<bool> answers;
    const auto open = [&] {
        Play("open BundleScreen; wait 1");
        // The callback refers to the local vector without owning it and is handed over again at
        // each opening, since every showing has its own opener.
        BundleScreen::GetInstance()->SetData(Callback<bool>::Unowned([&](bool bought) { answers.push_back(bought); }));
    };
    Play("veteran; set profile.coins 0; set profile.xp 0; set profile.carpets 0");
    open();
    Play("back; wait 0.5; expect screens lacks BundleScreen");
    open();
    Play("tap buyProduct0; wait 0.2; tap sheetConfirmBtn; wait 1");
    Play("expect profile.coins == 5000; expect profile.xp == 100; expect profile.carpets == 0");
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

// A request sent on the bus while StoreScreen is closed must leave nothing behind, and one for a
// VIP tier must not bring up the confirmation sheet. The last request is then the one that sells,
// and 12 carpets prove a single grant.
TEST_F(ShopScreensTest, TheStoreBuysWhatTheBusAsksForButNoTier) {
    Play("veteran; set profile.carpets 0");
    EventConstants::PurchaseItem.Broadcast(19);
    Play("open StoreScreen; wait 1");
    EventConstants::PurchaseItem.Broadcast(Products::VIP_GOLD);
    Play("wait 0.5; expect tappable lacks sheetConfirmBtn");
    EventConstants::PurchaseItem.Broadcast(19);
    Play("wait 0.2; tap sheetConfirmBtn; wait 1; expect profile.carpets == 12");
}

// Shows the same reward twice. The close action runs at each showing, but the coins are added at
// the first alone, so the balance stays at 10 plus the reward.
TEST_F(ShopScreensTest, TheSpecialRewardIsClaimedOnce) {
    Play("veteran; set profile.coins 10");
    const auto screen = engine::Template("screens/shop/special-reward")
                            .Instantiate(&ScreenFactory::Instance()->GetObject())
                            .Get<SpecialRewardScreen>();
    int closes = 0;
    // The amount is read from the server's own table, so a new value there needs no change here.
    const int reward = engine::FromJson<int>(engine::LoadJsonAsset("server/rewards.json")["riyadhCoins"]).ValueOr(0);
    for (int showing = 1; showing <= 2; ++showing) {
        screen->ShowNotification(Action::Unowned([&] { ++closes; }));
        screen->Close();
        screen->Deactivate();
        Play("wait 1");
        EXPECT_EQ(closes, showing);
        EXPECT_EQ(UserDetail::Profile().coinCount, 10 + reward);
    }
}

// The upgrade costs the whole 2000 coins and takes the first power-up to level 2. An empty
// powerUpsUpgraded list is taken as the sign that nothing still waits to be sent.
TEST_F(ShopScreensTest, APowerUpRowSellsItsNextLevelAndTellsTheServer) {
    Play("veteran; set profile.coins 2000");
    engine::Template("screens/shop/power-up-upgrades").Instantiate(&ScreenFactory::Instance()->GetObject());
    Play("wait 0.2; tap UpgradePanel; wait 1; expect profile.coins == 0");
    EXPECT_EQ(UserDetail::Profile().powerUps.front().level, 2);
    EXPECT_TRUE(UserDetail::Profile().powerUpsUpgraded.empty());
    // With no coins left, the same tap must open an information pop-up instead of selling.
    Play("tap UpgradePanel; until InformationPopup 1");
}

// Adding one to the largest int would overflow, which is undefined for signed numbers. The count
// must therefore stay at the top while the level still rises to its maximum.
TEST_F(ShopScreensTest, TheLastLevelOfAPowerUpKeepsItsCountAtTheTop) {
    constexpr int TOP = std::numeric_limits<int>::max();
    Play("veteran; set profile.coins 200000");
    // This is a reference to the live profile, so the level and count are in place before the
    // panel is created and the purchase works on them.
    UserData& profile = UserDetail::Profile();
    profile.powerUps.front().level = Powerup::MAX_LEVEL - 1;
    profile.maxOutAllPowerupCount = TOP;
    engine::Template("screens/shop/power-up-upgrades").Instantiate(&ScreenFactory::Instance()->GetObject());
    Play("wait 0.2; tap UpgradePanel; wait 1");
    EXPECT_EQ(profile.powerUps.front().level, Powerup::MAX_LEVEL);
    EXPECT_EQ(profile.maxOutAllPowerupCount, TOP);
}

} // namespace
} // namespace game
