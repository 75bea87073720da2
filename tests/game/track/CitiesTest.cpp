/*
 * Drives the city selection screen with scripted taps and checks when a city opens, what it costs
 * and where the next run takes place. The scripts change the profile and press buttons, while the
 * expectations read the outcome from the managers, the saved preferences and the scene. The launch
 * in the fixture's constructor comes first, and a card can be tapped once Open has shown the
 * screen.
 */
#include "engine/saves/Preferences.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/cities/EnvironmentThemeManager.h"
#include "game/track/cities/LocationSelectionScreen.h"

namespace game {
namespace {

using enum GameplayRoadTheme;

class CitiesTest : public test::GameTest {
protected:
    CitiesTest() { LaunchAsReturningPlayer(); }

    void Open() { Play("tap locationButton; wait 1"); }
    // The text comes back with its colour markup, so a comparison covers both the price and
    // whether it is shown as affordable. The selection screen has to exist when this is called.
    static std::string DammamPrice() {
        const auto card = engine::FindComponent<LocationSelectionScreen>()->GetObject().Find("dammamBtn");
        return card->GetInChildren<engine::ui::Text>()->GetText();
    }
    static bool HasSceneryOf(std::string_view city) {
        return engine::FindComponent<EnvironmentThemeManager>()->GetObject().Find(city)->IsActive();
    }
};

TEST_F(CitiesTest, EachOpensAtItsThreshold) {
    // Trying each threshold from just below pins the exact boundary: Dammam stays locked at 9999
    // and opens at 10000. The failing value has to come first, because the city is open
    // afterwards.
    for (const auto& [city, threshold] : {std::pair{Dammam, 10000}, {Al_Kharj, 5000}, {Tabuk, 500}, {Riyadh, 0}}) {
        EnvironmentManager::CheckEnvironmentUnlock(city, threshold - 1);
        EXPECT_FALSE(EnvironmentManager::IsUnlocked(city));
        EnvironmentManager::CheckEnvironmentUnlock(city, threshold);
        EXPECT_TRUE(EnvironmentManager::IsUnlocked(city));
    }
    engine::Preferences::SetInt("Environment", 6);
    EXPECT_EQ(EnvironmentManager::SelectedCity(), Jeddah);
}

TEST_F(CitiesTest, DammamIsPaidForOnceAndRunsBeginThereFromThenOn) {
    Play("set profile.coins 10000");
    Open();
    // The balance equals the price, so 10000 - 10000 leaves 0, and the buy button has to go so
    // that the city cannot be paid for twice.
    Play("tap dammamBtn; wait 0.5; expect profile.coins == 0; expect tappable lacks dammamBtn");
    Play("tap dammam; wait 0.5; tap closeBtn; wait 1; expect run.city == Dammam");
    EXPECT_TRUE(EnvironmentManager::IsUnlockedAndViewed(Dammam));
    EXPECT_TRUE(HasSceneryOf("dammam"));
    EXPECT_FALSE(HasSceneryOf("jeddah"));

    Play("start; auto 20; expect run.distance > 100; expect run.city == Dammam");

    // A relaunch shows that the choice was saved and not just held by the running game.
    Play("relaunch; home; expect run.city == Dammam");
    EXPECT_TRUE(HasSceneryOf("dammam"));
}

TEST_F(CitiesTest, OneCoinShortOfDammamOffersBundlesAndABoughtOnePaysForIt) {
    Play("set profile.coins 9999");
    Open();
    EXPECT_EQ(DammamPrice(), "<color=#ff6666>10000</color>");
    Play("tap dammamBtn; until BundleScreen; wait 1; back; wait 1; expect screens lacks BundleScreen");
    EXPECT_FALSE(EnvironmentManager::IsUnlocked(Dammam));

    Play("tap dammamBtn; until BundleScreen; wait 1; tap buyProduct0; wait 1; tap sheetConfirmBtn; wait 2");
    // The bundle adds 5000 to the 9999 coins. The price of 10000 then leaves 4999 further down.
    Play("expect screens lacks BundleScreen; expect profile.coins == 14999");
    EXPECT_EQ(DammamPrice(), "<color=#ffffff>10000</color>");
    Play("home");
    Open();
    Play("tap dammamBtn; wait 0.5; expect profile.coins == 4999");
    EXPECT_TRUE(EnvironmentManager::IsUnlocked(Dammam));
}

TEST_F(CitiesTest, RiyadhOpensOnlyOnceItIsPaidFor) {
    Open();
    // Closing the sheet gives up the purchase, so this first visit must change nothing.
    Play("drag 270 200 270 800; wait 1; tap riyadhBtn; wait 1; tap sheetCloseBtn; wait 2");
    EXPECT_FALSE(EnvironmentManager::IsUnlocked(Riyadh));

    Play("home");
    Open();
    Play("drag 270 200 270 800; wait 1; tap riyadhBtn; wait 1; tap sheetConfirmBtn; until CommonPopUpScreen; wait 1");
    EXPECT_TRUE(UserDetail::Profile().isRiyadWorldPurchased);
    // The purchase is recorded both in the profile and in the preferences, and both have to agree.
    EXPECT_EQ(engine::Preferences::GetInt("IsRiyadPurchased"), 1);
    Play("back; wait 1; expect tappable lacks riyadhBtn; tap riyadh; wait 0.5; tap closeBtn; wait 1");
    Play("relaunch; home; expect run.city == Riyadh");
    EXPECT_TRUE(EnvironmentManager::IsUnlockedAndViewed(Riyadh));
}

TEST_F(CitiesTest, TabukShowsHowFarThePlayerHasCome) {
    Play("set profile.powerUpsCollected 137");
    Open();
    Play("drag 270 200 270 800; wait 1; expect texts has 137/500");
}

TEST_F(CitiesTest, ALockedCardOrTheBackKeyChoosesNothing) {
    Open();
    Play("tap dammam; wait 0.5; tap closeBtn; wait 1; expect run.city == Jeddah");

    // With Dammam unlocked the tap is a valid choice, so it is leaving by the back key that must
    // discard it.
    EnvironmentManager::UnlockEnvironment(Dammam);
    Open();
    Play("tap dammam; wait 0.5; back; wait 1; expect screens lacks LocationSelectionScreen");
    EXPECT_EQ(EnvironmentManager::SelectedCity(), Jeddah);
}

} // namespace
} // namespace game
