/*
 * Plays through the care of the Sorrik: feeding it from the menus, the countdown that follows,
 * upgrading its attributes, and the rewards it brings. Each test starts as a returning player,
 * whose five feathers the expected counts build on. Scripts do the tapping and most of the checks;
 * what they can't express is looked up in the interface, the scene or the profile. Screens are
 * opened again after the profile is changed directly, and the checks are made on the new showing.
 */
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/assist/SorrikRcData.h"
#include "game/companion/assist/SorrikReward.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/care/SorrikProfile.h"
#include "game/core/flow/EventConstants.h"
#include "game/track/powerups/StorePowerup.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/PriceColors.h"

namespace game {
namespace {

// Counts the elements found under an id. The tests take 0 to mean hidden and, for the pips, the
// count to be the level.
std::size_t Shown(std::string_view id) {
    return engine::ui::inspect::Find(id).size();
}

class SorrikCareTest : public test::GameTest, public engine::Tracked {
protected:
    void SetUp() override { LaunchAsReturningPlayer(); }
    void OpenProfile() { Play("home; tap profileButton; wait 1; tap sorrikBtn; wait 0.1"); }
};

TEST_F(SorrikCareTest, AFeedingLastsHalfAnHourAndTheHomeBadgeFollowsIt) {
    EXPECT_EQ(Shown("feedBadge"), 1);
    Play("tap sorrikFeedBtn; wait 0.5; tap petFeedButton; expect profile.feathers == 4");
    EXPECT_EQ(Shown("feedBadge"), 0);
    // Of the 1800 seconds, 1745 pass at once, which leaves 55 less the short waits around it. Only
    // the tens digit is therefore matched, and the 61 seconds below are sure to outlast the rest.
    Play("wait 0.5; back; clock +1745; tap sorrikFeedBtn; wait 0.1; expect texts contains 00:00:5");
    Play("wait 0.5; expect tappable lacks petFeedButton; wait 61; expect tappable has petFeedButton");
    EXPECT_EQ(Shown("feedBadge"), 1);
}

TEST_F(SorrikCareTest, ThePopUpFeedsAndCountsDown) {
    Play("wait 2; tap sorrikActivateBtn; wait 0.5; tap useBtn; expect texts has 30:00; expect profile.feathers == 4");
    // A little over a second, so that the countdown has moved on by one step and not two.
    Play("wait 1.1; expect texts has 29:59");
    EXPECT_EQ(Shown("feedBadge"), 0);
}

TEST_F(SorrikCareTest, TheMenusShowTheDiamondTiersSorrikGolden) {
    const auto shownModels = [] {
        std::vector<std::shared_ptr<const engine::Model>> models;
        // Other birds may stand in the scene; the ones meant here hang directly under a
        // "SorrikStage".
        for (const auto& bird : engine::FindComponents<engine::ModelRenderer>())
            if (const auto stage = bird->GetObject().Parent(); stage && stage->Name() == "SorrikStage")
                models.push_back(bird->GetModel());
        return models;
    };
    for (const bool isDiamond : {false, true}) {
        UserDetail::Profile().is_vip_user = isDiamond;
        // The tier is 3 in both rounds, so the golden model must depend on the player being a VIP
        // as well.
        UserDetail::Profile().vip_type = 3;
        Play("home; tap sorrikFeedBtn; wait 0.5");
        const auto models = shownModels();
        // With no models the loop below would check nothing and pass.
        ASSERT_FALSE(models.empty());
        // The pointers are compared, which works because loading the same name again gives the
        // same model.
        for (const auto& model : models)
            EXPECT_EQ(model, engine::LoadModel(isDiamond ? "figures/sorrik_golden" : "figures/sorrik")) << isDiamond;
        Play("back; wait 0.5");
    }
}

TEST_F(SorrikCareTest, WithoutAFeatherEveryFeedButtonLeadsToAShop) {
    Play("set profile.feathers 0; tap sorrikFeedBtn; wait 0.5; tap petFeedButton; expect screens has ShopScreen");
    Play("home; tap sorrikActivateBtn; wait 0.5; tap useBtn; expect screens has StoreScreen");
    OpenProfile();
    Play("tap feedPetBtn; expect screens has StoreScreen; expect profile.feathers == 0");
    EXPECT_EQ(UserDetail::Profile().sorrikActivatedTime, "");
}

TEST_F(SorrikCareTest, AnUnreadableStampCountsAsNotFed) {
    UserDetail::Profile().sorrikActivatedTime = "yesterday";
    Play("wait 2; tap sorrikFeedBtn; wait 0.5; expect tappable has petFeedButton");
    OpenProfile();
    Play("expect tappable has feedPetBtn");
}

TEST_F(SorrikCareTest, ABirdFedElsewhereDoesNotTrapThePlayerInTheFirstFeeding) {
    UserDetail::Profile().menuTutorialPlayed = 0;
    // Feeds without the button, so the bird is already fed while the first feeding still counts as
    // not done.
    SorrikFeeding::Feed();
    Play("tap sorrikFeedBtn; wait 0.5; expect tappable has closeBtn; back; expect screens lacks SorrikFeedScreen");
}

TEST_F(SorrikCareTest, TheFirstFeedingCanBePaidForAfterTheFeathersAreSpent) {
    Play("set profile.menuTutorialPlayed 0; set profile.feathers 0; open SorrikFeedScreen; wait 0.5");
    // The feeding goes through with no feather to pay for it, and the count stays at 0 instead of
    // falling below.
    Play("tap petFeedButton; expect profile.menuTutorialPlayed == 1; expect profile.feathers == 0");
}

TEST_F(SorrikCareTest, TheProfileFeedsAgainOnceTheTimeIsUp) {
    OpenProfile();
    Play("tap feedPetBtn; expect texts has 00:30:00; expect texts has 4; expect tappable lacks feedPetBtn");
    // 1800 seconds end the half hour, and the wait gives the screen's countdown a chance to
    // notice. The feathers go from 4 to 3.
    Play("clock +1800; wait 1.1; tap feedPetBtn; expect profile.feathers == 3");
}

TEST_F(SorrikCareTest, UpgradesLightPipsUpToTheTopAndFollowTheProfileBackDown) {
    Play("set profile.coins 1000");
    OpenProfile();
    // The first step costs 1000 coins and one of the five feathers, and the price of the next one
    // is then shown.
    Play("tap charmUpgradeBtn; expect profile.coins == 0; expect profile.feathers == 4; expect texts has 2 + 2000");
    EXPECT_EQ(Shown("charmLevelImgs"), 1);
    EXPECT_EQ(StorePowerup::GetPowerupDuration(PowerupType::CoinMagnet), 10);

    Play("set profile.coins 99000; set profile.feathers 20; set profile.charmLevel 4");
    OpenProfile();
    Play("tap charmUpgradeBtn");
    // The button is gone at the top level, so the upgrade is called directly. It must do nothing:
    // 99000 less 79000 is the price of one step, not two.
    engine::FindComponent<SorrikProfile>()->AttributeUpgrade(AttributeType::Charm);
    Play("expect profile.charmLevel == 5; expect profile.coins == 79000; expect tappable lacks charmUpgradeBtn");
    EXPECT_EQ(Shown("charmUpgradeMaxedOutPanel"), 1);

    Play("set profile.charmLevel 0");
    OpenProfile();
    Play("expect tappable has charmUpgradeBtn");
    EXPECT_EQ(Shown("charmLevelImgs") + Shown("charmUpgradeMaxedOutPanel"), 0);
}

TEST_F(SorrikCareTest, TheFeedButtonsBadgeCountsFeathersAndHidesWithNone) {
    OpenProfile();
    EXPECT_EQ(Shown("petFoodCountTxt"), 1);
    Play("set profile.feathers 0");
    OpenProfile();
    EXPECT_EQ(Shown("petFoodCountTxt"), 0);
}

TEST_F(SorrikCareTest, TheFeedingPriceTakesTheColoursOfEveryOtherPrice) {
    for (const auto& [feathers, colour] : {std::pair{5, PriceColors::AFFORDABLE}, {0, PriceColors::SHORTFALL}}) {
        UserDetail::Profile().FeatherCount = feathers;
        Play("home; tap sorrikFeedBtn; wait 0.5");
        const auto price = engine::ui::inspect::Find("SorrikFeedScreen/petFoodCount");
        // Exactly one has to be found before front() is used.
        ASSERT_EQ(price.size(), 1);
        EXPECT_EQ(price.front()->Get<engine::ui::Text>()->GetColor(), colour) << feathers;
        Play("back; wait 0.5");
    }
}

TEST_F(SorrikCareTest, AShortfallCostsNothingAndSaysWhatIsMissing) {
    std::vector<int> upsells;
    EventConstants::IapDynamicPopUp.AddListener({this, [&](int missing, Action) { upsells.push_back(missing); }});
    Play("set profile.coins 1000; set profile.feathers 0");
    OpenProfile();
    Play("tap gripUpgradeBtn; wait 0.5; expect texts has Not enough feathers; back; wait 0.5");

    // One coin short of the price of 1000, now with feathers enough. Two taps raise the offer
    // once, with the missing 1, and the lack of feathers above raised none.
    Play("set profile.coins 999; set profile.feathers 1; tap gripUpgradeBtn; wait 1");
    OpenProfile();
    Play("tap gripUpgradeBtn; expect screens has BundleScreen");
    EXPECT_THAT(upsells, testing::ElementsAre(1));
    Play("expect profile.coins == 999; expect profile.feathers == 1; expect profile.gripLevel == 0");
}

TEST_F(SorrikCareTest, RewardsFollowTheirPercentagesAtEveryShowing) {
    SorrikRcData record;
    const std::vector<RewardInfo> table{{100, 50}, {7, 0}, {200, 30}, {500, 20}};
    // All four tables are the same, so the odds don't depend on which one the screen picks.
    record.sorrikReward = {table, table, table, table};
    const auto screen = ScreenFactory::Instance()->Activate<SorrikReward>();
    std::map<int, int> draws;
    for (int showing = 0; showing < 2000; ++showing) {
        screen->Initialize({}, record);
        ++draws[screen->ItemCount()];
    }
    // A row with a probability of 0 must never come up; asking the map for a value that was not
    // drawn gives 0.
    EXPECT_EQ(draws[7], 0);
    // Of 2000 draws, 1 percent is 20, so the row with 50 percent should come up about 1000 times.
    // Chance alone moves that by some 22 either way, so a margin of 90 is about four times the
    // usual spread.
    for (const RewardInfo& row : table)
        EXPECT_NEAR(draws[row.value], row.probability * 20, 90) << row.value;
}

} // namespace
} // namespace game
