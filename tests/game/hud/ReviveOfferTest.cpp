/*
 * Plays whole runs to check what a dead player is offered: the feather and coin prices, the
 * countdown of the offer, and the free revives of a VIP. Each test sets up the profile, starts a
 * run in which the runner is immortal, and ends it with CrashUntil, which leaves the wanted screen
 * open for the next driver commands. After a revive, AwaitRevive must come before the next crash,
 * because it waits for play to resume and makes the runner immortal again.
 */
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/hud/RunTest.h"
#include "game/ui/text/PriceColors.h"

namespace game {
namespace {

class ReviveOfferTest : public RunTest {
protected:
    void SetUp() override { LaunchAsReturningPlayer(); }
};

TEST_F(ReviveOfferTest, PricesDoubleWithinARunAndStartAfreshInTheNext) {
    StartRun();
    // Four feathers pay 1 and then 2, which leaves 1. That is too little for the third revive, so
    // from there on the feather button can't be tapped.
    Profile().FeatherCount = 4;
    for (const char* price : {"X1", "X2"}) {
        CrashUntil("ReviveScreen");
        Play(fmt::format("expect texts has {}; expect tappable lacks spendCoinsBtn1; tap liveReviveBtn", price));
        AwaitRevive();
    }
    EXPECT_EQ(Profile().FeatherCount, 1);

    // The coin price goes by the revives already used, feathers included: the third revive costs
    // 2000 (5500 to 3500), the fourth 4000 and the fifth 8000.
    Profile().coinCount = 5500;
    CrashUntil("ReviveScreen");
    Play("expect tappable lacks liveReviveBtn; tap spendCoinsBtn1");
    EXPECT_EQ(Profile().coinCount, 3500);
    AwaitRevive();

    // The run's own coins make up what the savings lack.
    CrashUntil("ReviveScreen");
    // The savings are emptied first: 3500 saved and 700 from the run pay 4000, which leaves 0
    // saved and 200 in the run.
    RunCoins() = 700;
    Play("tap spendCoinsBtn1; expect profile.coins == 0; expect run.coins == 200");
    AwaitRevive();

    CrashUntil("ReviveScreen");
    Play("expect texts contains 8000; key R; until ResultScreen 5");
    EXPECT_EQ(Profile().maxReviveUsedInSingleGame, 4);

    // The new run asks for one feather again, the one left over above. Its single revive must not
    // lower the record of 4.
    PlayAgain();
    PassOpening();
    CrashUntil("ReviveScreen");
    Play("expect texts has X1; tap liveReviveBtn");
    AwaitRevive();
    CrashUntil("ResultScreen");
    EXPECT_EQ(Profile().maxReviveUsedInSingleGame, 4);
}

TEST_F(ReviveOfferTest, TheCoinPriceTakesTheColoursOfEveryOtherPrice) {
    StartRun();
    Profile().FeatherCount = 0;
    // The affordable row has to come first, since the row with no coins can't buy a revive to go
    // on with. Run coins are cleared as well because they count towards the price.
    for (const auto& [coins, colour] : {std::pair{5000, PriceColors::AFFORDABLE}, {0, PriceColors::SHORTFALL}}) {
        Profile().coinCount = coins;
        RunCoins() = 0;
        CrashUntil("ReviveScreen");
        const auto price = engine::ui::inspect::Find("ReviveScreen/coinAmount1Text");
        ASSERT_EQ(price.size(), 1);
        const engine::ui::Text& label = *price.front()->Get<engine::ui::Text>();
        EXPECT_EQ(label.GetColor(), colour) << coins;
        // Red digits in a red outline read as a smudge: a short price is outlined as the shop's are.
        EXPECT_NE(label.GetOutlineColor(), label.GetColor()) << coins;
        if (coins == 0)
            EXPECT_EQ(label.GetOutlineColor(), PriceColors::OUTLINE);
        if (coins > 0) {
            Play("tap spendCoinsBtn1");
            AwaitRevive();
        }
    }
}

TEST_F(ReviveOfferTest, TheTimeStandsStillWhileMissingCoinsAreOfferedAndBought) {
    StartRun();
    Profile().FeatherCount = 0;
    CrashUntil("ReviveScreen");
    // Each screen stays open for six seconds before it is closed. The next tap on the coin button
    // works only if the offer is still there behind it.
    Play("tap spendCoinsBtn1; wait 6; expect screens has IapDynamicPopUpScreen; back; wait 0.5");
    Play("tap spendCoinsBtn1; wait 6; expect screens has CoinBundleScreen; back; wait 0.5");
    Play("tap spendCoinsBtn1; wait 0.5; tap buyBtn; wait 0.3; tap sheetConfirmBtn; until CommonPopUpScreen 5");
    // The revive is paid from the purchase, so the 10000 coins are what remains after the price is
    // taken.
    Play("wait 6; tap okayBtn; wait 0.5; tap spendCoinsBtn1; expect profile.coins == 10000");
    AwaitRevive();
}

TEST_F(ReviveOfferTest, TheOfferWaitsForAPlayerWhoLeftTheGameAndRunsOutAfterwards) {
    StartRun();
    CrashUntil("ReviveScreen");
    Play("focus off; wait 30; focus on; wait 0.5; expect screens has ReviveScreen; tap liveReviveBtn");
    AwaitRevive();
    CrashUntil("ReviveScreen");
    // This time the offer is left alone once the focus is back, and it has to run out within ten
    // seconds.
    Play("focus off; wait 30; focus on; until ResultScreen 10");
}

TEST_F(ReviveOfferTest, AVipSavedWithNoneLeftHasFreeRevivesInEveryRun) {
    Profile().is_vip_user = true;
    Profile().vip_type = 2;
    // The saved count of 0 must not matter: the run starts with two free revives, and neither
    // waiting nor the back key may end their screen. The third crash leads to the ordinary offer.
    Profile().remaining_vip_auto_revive = 0;
    StartRun();
    for (const char* left : {"2", "1"}) {
        CrashUntil("VipReviveScreen");
        Play(fmt::format("wait 10; back; expect texts contains {} left; tap reviveButton", left));
        AwaitRevive();
    }
    // The server alone has made this player a VIP, so there is no tier data for the result screen.
    CrashUntil("ReviveScreen");
    Play("expect profile.feathers == 5; until ResultScreen");
}

TEST_F(ReviveOfferTest, APauseInTheCountDownStartsItAgainAndRevivesOnce) {
    StartRun();
    int revives = 0;
    PlayerController::onPlayerRevive.Add(Action::Unowned([&] { ++revives; }));
    CrashUntil("ReviveScreen");
    // Two seconds of the countdown pass before the focus is lost. If it merely went on after the
    // resume, the revive would come within the next 2.8 seconds, where none is allowed yet.
    Play("tap liveReviveBtn; wait 2; back; expect screens lacks PauseScreen; focus off; focus on; wait 5");
    Play("tap resumeButton; wait 2.8");
    EXPECT_EQ(revives, 0);
    Play("wait 1; expect gameState == Playing; expect tappable has pausebutton");
    EXPECT_EQ(revives, 1);
}

} // namespace
} // namespace game
