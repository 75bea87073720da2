/*
 * Home is tested through scripted taps, mostly as a returning player, with the simulated backend,
 * ads and network switched between working, slow, failing and off. Tests that need a certain state
 * write preferences or the profile first, then relaunch or refresh the screen so that it is read.
 * Results are taken from the visible screens, from what can be tapped, and from listeners on the
 * game's static events. Those listeners are registered with the fixture as their owner. The last
 * test needs no running game and checks the lamp arithmetic of the pause screen directly.
 */
#include "engine/audio/AudioSource.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Inspect.h"
#include "game/GameTest.h"
#include "game/backend/modules/RewardsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/menus/PauseScreen.h"
#include "game/ui/menus/ProfileScreen.h"

namespace game {
namespace {

using engine::Preferences;

class HomeTest : public test::GameTest, public engine::Tracked {
protected:
    static MainMenuScreen& Home() { return *MainMenuScreen::GetInstance(); }
    // True if at least one element with this id is visible.
    static bool IsShown(std::string_view id) { return !engine::ui::inspect::Find(id).empty(); }
};

TEST_F(HomeTest, ADemandFromBeforeTheUpdateDoesNotStrandTheSplash) {
    // Neither a late nor a failing answer may keep the game from home when the stored demand is
    // for version 1.0.0.
    for (const char* backend : {"slow", "fail"}) {
        SCOPED_TRACE(backend);
        LaunchToHome();
        Preferences::SetBool("IsForceUpdatePending", true);
        Preferences::SetString("AndroidBuildVersion", "1.0.0");
        Play(fmt::format("service backend {}; relaunch; until MainMenuScreen 60", backend));
    }
    Preferences::SetBool("IsForceUpdatePending", true);
    // This demand is still unmet, so the splash must hold, even offline.
    Preferences::SetString("AndroidBuildVersion", "9.0.0");
    Play("net off; relaunch; wait 5; expect screens has SplashScreen; expect screens lacks MainMenuScreen");
}

TEST_F(HomeTest, TheFirstFeedingGivesPlayBack) {
    // The first run is over, its lessons with it.
    LaunchToHome();
    Preferences::SetInt(GameVariables::GAMEPLAY_TUTORIAL, 1);
    Preferences::SetInt(GameVariables::POWERUP_TUTORIAL, 1);
    // The notification is written before the relaunch, so that home has a pop-up it could show.
    // Without one, its absence during the lesson would prove little.
    folder.Write("services/config.json", R"({"soft_notification": {"notifications": [
        {"version": 3, "isOneTime": true, "details": {"english": {"title": "News"}}}]}})");
    // Home is dimmed around the bird's tile for the lesson, and the hint and the hand that say why come with the dim,
    // from the first picture on: a dimmed home with nothing lit but one tile looked stuck.
    Play("relaunch; until MainMenuScreen");
    int dimmed = 0;
    // The game is stepped in the loop header, so each single step is checked, starting with the
    // first picture of home. A later look would miss a dim that comes before its hint.
    for (int step = 0; step < 120; ++step, driver->Step())
        if (IsShown("tutorialBlocker/blockers")) {
            ++dimmed;
            ASSERT_TRUE(IsShown("tutorialFoodFeedHandIcon") && IsShown("tutorialInfoText")) << "at step " << step;
        }
    // The assertion above runs only while home is dimmed, so this makes sure that it ran at all.
    EXPECT_GT(dimmed, 0);
    // No pop-up of the home screen's queue covers the lesson.
    Play("wait 3; expect screens lacks SoftNotificationScreen; expect screens lacks OfferScreen");
    EXPECT_TRUE(IsShown("tutorialFoodFeedHandIcon"));
    // During the lesson only the feeding button may react, while the ways into a run, the shop and
    // the activation stay blocked.
    Play("expect tappable has sorrikFeedBtnTutorial; expect tappable lacks TaptoPlayButton");
    Play("expect tappable lacks sorrikActivateBtn; expect tappable lacks shopButton");

    Play("tap sorrikFeedBtnTutorial; until SorrikFeedScreen 1; wait 0.5; tap petFeedButton; wait 3; tap closeBtn");
    // The lesson ends with the feeding: play can be tapped again and four feathers are left.
    Play("expect profile.feathers == 4; expect tappable has TaptoPlayButton");
    EXPECT_FALSE(IsShown("sorrikActivatePanel"));
}

TEST_F(HomeTest, EveryDoorOpensItsScreenAndTheBackKeyReturns) {
    LaunchAsReturningPlayer();
    for (const auto& [door, screen] : {std::pair{"shopButton", "ShopScreen"},
                                       {"addCoinsButton", "ShopScreen"},
                                       {"featherPanelBtn", "ShopScreen"},
                                       {"carpetPanelBtn", "ShopScreen"},
                                       {"goalButton", "DailyRewardScreen"},
                                       {"missionAndChallengeBtn", "MissionAndChallengeScreen"},
                                       {"leaderboardButton", "Leaderboardscreen"},
                                       {"locationButton", "LocationSelectionScreen"},
                                       {"sorrikFeedBtn", "SorrikFeedScreen"},
                                       {"sorrikActivateBtn", "SorrikActivatePopup"}}) {
        SCOPED_TRACE(door);
        // The second {1} reuses the screen's name, so the screen that opened is also the one that
        // must be gone after the back key.
        Play(fmt::format("tap {0}; until {1} 2; wait 0.6; back; wait 0.4; expect screens lacks {1}", door, screen));
        // One back press must not go on to home itself, which would answer with the question about
        // quitting.
        Play("expect screens lacks AlertpopupScreen; expect screens lacks SafeAreaBG");
    }
}

TEST_F(HomeTest, TheBackKeyClosesTheAchievementsAndNothingElse) {
    LaunchAsReturningPlayer();
    Play("tap achievementBtn; wait 1; tap sheetConfirmBtn; wait 2; expect texts has Collect 1000 coins");
    // The second expectation shows that the key press was used up by the sheet and did not reach
    // home.
    Play("back; wait 0.2; expect texts omits Collect 1000 coins; expect screens lacks AlertpopupScreen");
}

TEST_F(HomeTest, ASignInThatAnswersDuringARunLeavesTheRunAlone) {
    LaunchAsReturningPlayer();
    // The sheet is closed before the slow answer comes, so the answer finds the player already in
    // a run.
    Play("service backend slow; tap achievementBtn; wait 0.5; tap sheetConfirmBtn; wait 0.3; tap sheetCloseBtn");
    // The 16 s give the late answer time to arrive. Reacting to it by opening home would break the
    // run.
    Play("wait 0.3; tap TaptoPlayButton; until Playing; wait 16; expect screens lacks MainMenuScreen");
}

TEST_F(HomeTest, TheLanguageChangesOfflineWithoutAComplaint) {
    LaunchAsReturningPlayer();
    Play("net off; tap settingButton; wait 0.5; tap arabicToggle; wait 0.5; expect tappable has englishToggle");
    // The relaunch proves that the choice made offline was stored and not just shown.
    Play("net on; relaunch; home; expect profile.english == false");
}

TEST_F(HomeTest, OnlyAnAdWatchedToTheEndIsRewarded) {
    LaunchAsReturningPlayer();
    // The reward may be any of several items, so their sum is compared and the test need not know
    // which one was given.
    const auto items = [] {
        const UserData& profile = UserDetail::Profile();
        return profile.FeatherCount + profile.carpetCount + profile.headStartCount;
    };
    const int before = items();
    Play("service ads cancel; tap rewardAdBtn; wait 6; expect screens lacks RewardScreen");
    // The connection is dropped and restored for about as long as the button needs to notice each
    // change, so that it can be tapped again for the second ad.
    Play("expect screens lacks LoadingScreen; service ads ok; net off; wait 2.1; net on; wait 2.5");
    EXPECT_EQ(items(), before);

    // After a reward the button must be out of reach, because the cool-down has begun.
    Play("tap rewardAdBtn; until RewardScreen 8; wait 1; tap collectBtn; wait 1; expect tappable lacks rewardAdBtn");
    EXPECT_GT(items(), before);
}

TEST_F(HomeTest, PauseShowsTheLampsOfTheOpenTierAndLowersTheMusic) {
    LaunchAsReturningPlayer();
    Play("lamps 7");
    // The bronze tier is marked as complete, so the 7 lamps count towards silver: 7 - 5 = 2 lit
    // lamps.
    DailyTaskRewardData::UpdateTaskcompletion(eAllLampTypes::bronze);
    Play("start; auto 7; tap pausebutton; wait 0.5; expect texts has Collect 5 silver lamps");
    const auto isSilver = [](const auto& lamp) {
        // The lamp's type is known only when the generic lambda is instantiated, so the template
        // keyword is needed to parse Get as a template.
        return lamp->template Get<engine::ui::Image>()->GetSprite() == engine::ui::Sprite("lamp_silver");
    };
    EXPECT_EQ(std::ranges::count_if(engine::ui::inspect::Find("allLampsImgs"), isSilver), 2);
    const auto music = AudioManager::Instance()->GetObject().Find("bgMusicSource")->Get<engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
}

TEST_F(HomeTest, TheAdButtonFollowsTheServerAndTheConnection) {
    LaunchAsReturningPlayer();
    Play("expect tappable has rewardAdBtn; net off; wait 2.1; expect tappable lacks rewardAdBtn");
    Play("net on; wait 2.5; expect tappable has rewardAdBtn");

    // The cool-down starts behind the screen's back, so that the tap is refused.
    int coolDown = 0;
    // Claiming directly on the module leaves the button on home as it was, still ready to be
    // tapped.
    RewardsModule::GetRewardAdStatus(RewardsModule::CLAIM_AD_REWARD);
    Play("wait 0.1");
    std::vector<bool> inAds;
    EventConstants::InAds.AddListener({this, [&](bool entered) { inAds.push_back(entered); }});
    // This is registered after the claim, so the remaining time comes from the status reply that
    // refuses the tap.
    RewardsModule::onGetRewardAdStatusSuccess.Add(
        {this, [&](const RewardAdResponse& reply) { coolDown = reply.remaining_time; }});
    Play("tap rewardAdBtn; wait 1; expect screens lacks LoadingScreen");
    // InAds must be raised and lowered again even though no ad is played, or the game would stay
    // in its ad state.
    EXPECT_EQ(inAds, (std::vector{true, false}));

    // The waits below need a cool-down clearly longer than the 3 s taken off it.
    ASSERT_GT(coolDown, 5);
    // About 1 s has already passed since the reply. With a cool-down of 30, the button is still
    // missing after some 28 s and back after 31. The failing backend shows that the countdown
    // needs no further answer.
    Play(fmt::format("service backend fail; wait {}; expect tappable lacks rewardAdBtn", coolDown - 3));
    Play("wait 3; expect tappable has rewardAdBtn");
}

TEST_F(HomeTest, AFailedAdRequestPlaysNoAdLater) {
    LaunchAsReturningPlayer();
    Play("service backend fail; tap rewardAdBtn; wait 1; service backend ok");
    int adChanges = 0;
    // The listener comes after the failed request, so it counts only what the refresh sets off.
    EventConstants::InAds.AddListener({this, [&](bool) { ++adChanges; }});
    Home().SetRewardAdBtn();
    Play("wait 1; expect tappable has rewardAdBtn");
    // Making the button ready again must not resume the request that failed earlier.
    EXPECT_EQ(adChanges, 0);
}

TEST_F(HomeTest, ARepeatedSetUpBindsNothingTwice) {
    LaunchAsReturningPlayer();
    // Both calls make home set itself up again. Had its buttons been bound twice, the one tap
    // below would count as two presses.
    UserDetail::onUserDetailGet.Raise();
    ScreenFactory::Instance()->Activate<MainMenuScreen>();
    int presses = 0;
    EventConstants::McCtaPressed.AddListener({this, [&] { ++presses; }});
    Play("home; tap missionAndChallengeBtn");
    EXPECT_EQ(presses, 1);
}

TEST_F(HomeTest, CoinsLightTheCityBadgeAndTheUpgradeReminder) {
    LaunchAsReturningPlayer();
    // The rows show that the two signs have separate thresholds: 9999 coins are enough for the
    // reminder, while the badge needs 10000.
    for (const auto& [coins, badge, reminder] :
         {std::tuple{0, false, false}, {9999, false, true}, {10000, true, true}}) {
        UserDetail::Profile().coinCount = coins;
        // The coins are written straight into the profile, so home has to be refreshed by hand
        // before either sign can change.
        Home().SetScrenData();
        Home().CheckLocationUnlock();
        EXPECT_EQ(IsShown("locationUnlockedNotifyPanel"), badge) << coins;
        EXPECT_EQ(Preferences::GetBool("CanSetSorrikUpgrade"), reminder) << coins;
    }
}

TEST_F(HomeTest, ACityUnlockedByARunLightsTheBadgeAsHomeOpens) {
    LaunchAsReturningPlayer();
    // This is the starting point: without it, a badge that was lit all along would pass.
    EXPECT_FALSE(IsShown("locationUnlockedNotifyPanel"));
    EnvironmentManager::UnlockEnvironment(GameplayRoadTheme::Tabuk);
    Play("start; home");
    EXPECT_TRUE(IsShown("locationUnlockedNotifyPanel"));
    // A new start must find the unlocked city in what was stored, not in memory.
    Play("relaunch; home");
    EXPECT_TRUE(IsShown("locationUnlockedNotifyPanel"));
}

TEST_F(HomeTest, LeavingFromTheQuestionQuits) {
    LaunchAsReturningPlayer();
    Play("back; wait 0.5");
    // The alert from the back key is open here, and its yes ends the game.
    driver->Execute("tap yesButton");
    EXPECT_FALSE(driver->IsRunning());
}

TEST_F(HomeTest, TheProfileOpensOnTheCharactersAndReportsItsClosingOnce) {
    LaunchAsReturningPlayer();
    int closings = 0;
    Play("tap profileButton; wait 1");
    // The callback belongs to this one visit. It must run when the profile closes and not again
    // after the second opening.
    ProfileScreen::Instance()->ActivateSorrikTab({this, [&] { ++closings; }});
    Play("set profile.coins 8642; wait 0.1; expect texts has 8642; back; tap profileButton; wait 1");
    // The profile was left on the other tab, but a new opening starts on the characters.
    EXPECT_TRUE(IsShown("characterPanel"));
    EXPECT_FALSE(IsShown("sorrikPanel"));
    Play("back");
    EXPECT_EQ(closings, 1);
}

TEST(PauseScreen, ShowsTheTierThatTheLampsHaveReached) {
    using Progress = PauseScreen::LampProgress;
    // The pair is the tier, counted from 0, and the lamps lit in it. The flags tell whether the
    // first, second and third tier are complete.
    EXPECT_EQ(Progress::Of(0, false, false, false), (Progress{0, 0}));
    // Exactly five lamps fill the tier but do not open the next one.
    EXPECT_EQ(Progress::Of(5, false, false, false), (Progress{0, 5}));
    // Each completed tier takes 5 lamps off the count. With 4 lamps that would be -1, and the
    // result stays at 0.
    EXPECT_EQ(Progress::Of(4, true, false, false), (Progress{1, 0}));
    EXPECT_EQ(Progress::Of(7, true, false, false), (Progress{1, 2}));
    // 12 - 5 = 7 is cut to the 5 lamps that a tier can show.
    EXPECT_EQ(Progress::Of(12, true, false, false), (Progress{1, 5}));
    EXPECT_EQ(Progress::Of(12, true, true, false), (Progress{2, 2}));
    // With no flag set the count alone decides: 12 lamps fill two tiers and leave 2 in the third.
    EXPECT_EQ(Progress::Of(12, false, false, false), (Progress{2, 2}));
}

} // namespace
} // namespace game
