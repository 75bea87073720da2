/*
 * Checks the offers that pop up between other screens: how often each kind may show, what it
 * sells, and that whoever asked for it is let go on. Requests are broadcast on the event bus with
 * a continuation, and the fixture counts how often that runs. Later tests buy, feed and select
 * through the pop-ups, and some kill the game and start it again to see what was saved.
 */
#include "engine/saves/Preferences.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/shop/characters/Characters.h"
#include "game/shop/upsell/DynamicPopUpManager.h"

namespace game {
namespace {

class UpsellTest : public test::GameTest {
protected:
    Action Continuation() {
        // The action holds a bare pointer to the fixture, so it must not run after the test has
        // ended.
        return Action::Unowned([this] { ++continued; });
    }

    // Tests compare this with an exact number, so a continuation that runs twice fails just like
    // one that is not run.
    int continued = 0;
};

// An eligibility of 3 shows on turns 1 and 4, giving "x--x-"; 0 shows once, and -1 shows on every
// turn.
TEST_F(UpsellTest, EachKindShowsOnceInItsPeriod) {
    // The settings are written before the first Play, so that the game finds them when it starts.
    folder.Write("services/config.json", R"({"dynamic_popups": {
        "shopPopUp": {"eligibility": 3}, "CharacterPopUp": {"eligibility": 0}, "SorrikFeedPopUp": {"eligibility": -1}}})");
    Play("home");
    const std::pair<DpPopUpType, std::string> cases[] = {
        {DpPopUpType::Shop, "x--x-"}, {DpPopUpType::Character, "x----"}, {DpPopUpType::SorrikFeed, "xxxxx"}};
    for (const auto& [type, expected] : cases) {
        std::string turns;
        while (turns.size() < expected.size())
            turns += DynamicPopUpManager::Instance()->CheckAndUpdateEligibility(type) ? 'x' : '-';
        EXPECT_EQ(turns, expected);
    }
    // All five turns are counted, including the three that were refused.
    EXPECT_EQ(engine::Preferences::GetInt("ShopDynamicPopUp"), 5);
}

// Here the settings hold a string where an object belongs. The request must still run its
// continuation, or the caller would wait for a pop-up that does not come.
TEST_F(UpsellTest, NobodyIsLeftWaitingWithoutAConfiguration) {
    folder.Write("services/config.json", R"({"dynamic_popups": ""})");
    Play("home");
    EventConstants::IapDynamicPopUp.Broadcast(100, Continuation());
    // No time passes between the broadcast and this check, so the first continuation has to run
    // inside the broadcast.
    EXPECT_EQ(continued, 1);
    EventConstants::ActivateDynamicPopUp.Broadcast(Continuation());
    // The race has its turn first, and asks the server.
    Play("wait 1");
    EXPECT_EQ(continued, 2);
}

TEST_F(UpsellTest, TheNearestCoinPackIsOfferedAndGrantedOnce) {
    Play("veteran; set profile.coins 7");
    // 8501 is just past 8500, the midpoint of 5000 and 12000, so the larger pack is offered: 7 +
    // 12000 = 12007.
    EventConstants::IapDynamicPopUp.Broadcast(8501, Continuation());
    Play("wait 0.5; tap upsellBuyBtn; wait 1; tap sheetConfirmBtn; wait 2");
    Play("expect profile.coins == 12007; expect screens has CommonPopUpScreen; back; wait 0.5");
    // Closing the purchase notice is not enough; the continuation waits until the offer itself is
    // closed.
    EXPECT_EQ(continued, 0);
    Play("back; expect texts has 12007");
    EXPECT_EQ(continued, 1);
}

TEST_F(UpsellTest, FeedingTakesOneFeatherAndTheButtonComesBackWhenHeSleepsAgain) {
    Play("veteran; set profile.feathers 3; open SorrikFeedDynamicPopUpScreen; tap petFeedButton");
    // "00:29:5" matches 50 to 59 seconds, which leaves room for timing within a countdown from 30
    // minutes.
    Play("expect tappable lacks petFeedButton; wait 3; expect profile.feathers == 2; expect texts contains 00:29:5");
    // 1900 seconds exceed those 30 minutes, so the button is back and a second feather can be
    // spent.
    Play("back; clock +1900; open SorrikFeedDynamicPopUpScreen; tap petFeedButton; expect profile.feathers == 1");
}

TEST_F(UpsellTest, AnUpgradeTakesOnlyCoinsAndLeavingTheShopLetsTheQueueGoOn) {
    Play("veteran; set profile.coins 1500; set profile.feathers 1; set profile.sorrikActivatedTime 10:00:00 15 "
         "January, 2026");
    UserData& profile = UserDetail::Profile();
    // With five of the skills at the top level, grip is the one left to upgrade.
    profile.charmLevel = profile.enduranceLevel = profile.focusLevel = profile.powerLevel = profile.speedLevel = 5;
    EventConstants::OneGameplayComplete.Broadcast();
    EventConstants::ActivateDynamicPopUp.Broadcast(Continuation());
    Play("wait 0.5; expect texts omits Charm; tap upsellUpgradeBtn; tap upsellUpgradeBtn");
    // The first tap costs 1000 of the 1500 coins. The second finds 500, too few, and must change
    // nothing, nor fall back on the feather.
    EXPECT_EQ(std::tuple(profile.gripLevel, profile.coinCount, profile.FeatherCount), std::tuple(1, 500, 1));

    Play("tap upsellShopBtn; until ShopScreen 1");
    // Moving on to the shop keeps the queue waiting; leaving the shop releases it.
    EXPECT_EQ(continued, 0);
    Play("back; home");
    EXPECT_EQ(continued, 1);
}

TEST_F(UpsellTest, EachCardAsksForItsNextLevelAndAFullOneForItsLast) {
    Play("veteran; set profile.coins 1500; set profile.feathers 1");
    UserDetail::Profile().enduranceLevel = 5;
    Play("open ShopDynamicPopUpScreen; wait 0.5; tap upsellUpgradeBtn");
    // Takes the text right after the card's name as its price, so it relies on the order in which
    // the texts are listed. A name that is not found gives an empty string.
    const auto priceOf = [](std::string_view name) {
        const auto texts = drive::ReadState("texts").Items();
        const auto card =
            std::ranges::find_if(texts, [name](const engine::Json& text) { return text.AsText() == name; });
        return card != texts.end() && card + 1 != texts.end() ? *(card + 1)->AsText() : "";
    };
    // Charm has just reached level 1 and asks 2000, grip at level 0 asks 1000, and endurance at
    // level 5 goes on showing 20000.
    EXPECT_EQ(std::tuple(UserDetail::Profile().charmLevel, priceOf("Charm"), priceOf("Endurance"), priceOf("Grip")),
              std::tuple(1, "2000", "20000", "1000"));
}

// The same button first buys for 25000 coins, leaving 5000, and then selects, with the pop-up
// staying open.
TEST_F(UpsellTest, TheCharacterOnOfferIsBoughtAndThenSelectedInPlace) {
    Play("veteran; set profile.coins 30000; open CharacterDynamicPopUpScreen; wait 0.5; tap upsellCharacterBtn");
    Play("wait 0.5; expect profile.coins == 5000; expect screens has CharacterDynamicPopUpScreen; expect texts has "
         "Select");
    Play("tap upsellCharacterBtn; wait 0.5; expect texts has Selected");
    EXPECT_EQ(GameController::Runner()->GetCharacterId(), 2);
    Kill();
    Play("until MainMenuScreen");
    // Read after a restart, so the unlocking must have been saved.
    EXPECT_TRUE(Characters::Record(2).is_character_unlocked);
}

TEST_F(UpsellTest, AFeedingAndAnUpgradeOutlastAKill) {
    Play("veteran; set profile.coins 1500; set profile.feathers 3; open SorrikFeedDynamicPopUpScreen; tap "
         "petFeedButton");
    Play("wait 1; back; wait 0.5; open ShopDynamicPopUpScreen; wait 0.5; tap upsellUpgradeBtn");
    Kill();
    Play("until MainMenuScreen; expect profile.coins == 500; expect profile.feathers == 2");
    // Taken after the restart, so it shows the loaded profile.
    UserData& profile = UserDetail::Profile();
    // The sum shows that exactly one level was gained, whichever card the tap reached.
    EXPECT_EQ(profile.charmLevel + profile.enduranceLevel + profile.gripLevel + profile.focusLevel +
                  profile.powerLevel + profile.speedLevel,
              1);
    EXPECT_TRUE(profile.IsSorrikActive());
}

} // namespace
} // namespace game
