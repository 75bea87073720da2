/*
 * Plays runs to their end and checks what the result screen makes of them: what is credited, saved
 * and sent to the server, and in which order level-ups, lessons, offers and the next screen
 * follow. A test usually sets up Profile, starts a run, crashes it until a screen shows, and then
 * acts through command strings. Experience is the main lever: starting just below a level makes
 * the run's own gain cross it. The order of set-up matters, since some values have to be in place
 * before the run ends and others only after the crash.
 */
#include "game/hud/RunTest.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "game/backend/models/RewardModels.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/result/ResultScreen.h"
#include "game/hud/rewards/LevelupScreen.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/shop/characters/CharacterModelHandler.h"

namespace game {
namespace {

class ResultTest : public RunTest {
protected:
    void SetUp() override { LaunchAsReturningPlayer(); }
    static void Earn(int coins, int distance) {
        // Credits a run's experience directly, with no run played, so the gain is exact.
        engine::FindSingleton<ResultScreen>()->UpdateXpData(coins, distance, 0, false);
    }
    /// Plays a run from that much experience, and crashes it until the screen shows.
    void EndRunFrom(int xp, std::string_view screen) {
        Profile().xp = xp;
        StartRun();
        CrashUntil(screen);
    }
};

/// How tall the runner stands in the result's picture of him, against the height of the screen.
float RunnerShareOfScreen() {
    // The runners' models are this tall, with their feet at 0.
    constexpr float MODEL_HEIGHT = 1.17f;
    const Object& screen = engine::FindSingleton<ResultScreen>()->GetObject();
    const Ref<engine::ui::CameraView> view = screen.GetInChildren<engine::ui::CameraView>();
    const Vec2 viewSize = view->GetComponent<engine::ui::Rect>()->Size();
    const Ref<engine::Camera> camera = view->camera;
    // The scene can hold several character models. The filmed one is known by standing within 0.3
    // of the camera's x.
    const auto isFilmed = [&](const Ref<CharacterModel>& model) {
        return std::abs(model->GetObject().Position().x - camera->GetObject().Position().x) < 0.3f;
    };
    const auto models = engine::FindComponents<CharacterModel>();
    const auto runner = std::ranges::find_if(models, isFilmed);
    // With nobody in front of the camera the share is 0, which fails the caller's check.
    if (runner == models.end())
        return 0;
    const engine::Mat4 place = (*runner)->GetObject().WorldMatrix();
    // The picture has the proportions of its own view, which differ from the screen's.
    const engine::View picture = camera->GetView(viewSize.x / viewSize.y);
    // Takes a height on the model through its world matrix, so its scale and place count, to the
    // picture's range of -1 to 1.
    const auto height = [&](float y) {
        const engine::Vec4 clip = picture.ToClip(Vec3(place * engine::Vec4(0, y, 0, 1)));
        return clip.y / clip.w;
    };
    // That range is 2 high, so half the difference is the share of the view, which is then scaled
    // to the screen. From -0.4 to 0.4 is 0.4 of the view; in a view three quarters as high as the
    // screen that makes 0.3.
    return (height(MODEL_HEIGHT) - height(0)) / 2 * viewSize.y / screen.Get<engine::ui::Rect>()->Size().y;
}

// Built on RunTest and not on ResultTest, whose SetUp would launch the game before the size is
// set.
class ResultPictureTest : public RunTest, public testing::WithParamInterface<Vec2> {};

TEST_P(ResultPictureTest, TheRunnerStandsLargeOnTheResultFromTallToWideScreens) {
    settings.screenSize = GetParam();
    LaunchAsReturningPlayer();
    StartRun();
    CrashUntil("ResultScreen");
    Play("wait 3");
    EXPECT_GT(RunnerShareOfScreen(), 0.28f);
}

// Width to height is about 0.56, 0.75 and 0.43.
INSTANTIATE_TEST_SUITE_P(Sizes, ResultPictureTest, testing::Values(Vec2(540, 960), Vec2(768, 1024), Vec2(540, 1260)));

TEST_F(ResultTest, TheRunIsKeptAndReachesTheServer) {
    StartRun();
    Crash();
    // Set after the crash, so that coins picked up on the road do not change the 120.
    RunCoins() = 120;
    Play("until ResultScreen; wait 3; expect texts has 120; expect profile.coins == 120");
    const int score = Number("run.score");
    const int xp = Profile().xp;
    // 10 for the run and 12 for 120 coins; the distance can only add to that.
    EXPECT_GE(xp, 22);
    EXPECT_EQ(Profile().highScore, score);
    EXPECT_EQ(Profile().totalGameplay, 1);

    // Filled by the server's reply during the wait below, so these checks compare what was stored
    // there and not the local profile.
    UserdetailResponse stored;
    UserDetailsModule::onUserDetailSuccess.Add(
        UserDetailsModule::Handler::Unowned([&](const UserdetailResponse& reply) { stored = reply; }));
    UserDetailsModule::GetUserDetails();
    Play("wait 1");
    EXPECT_EQ(stored.total_coins, 120);
    EXPECT_EQ(stored.high_score, score);
    EXPECT_EQ(stored.xp_count, xp);
}

TEST_F(ResultTest, TheRunsPlayTimeSurvivesAKillOnTheResultScreen) {
    StartRun();
    Play("wait 20");
    CrashUntil("ResultScreen");
    // Copied before the kill: the number of runs, the total time and the longest run. Equal values
    // afterwards show that they were saved by then and that the relaunch adds nothing.
    const std::array counted{Profile().totalGameplay, Profile().totalGameSessionTime, Profile().maxGameSessionTime};
    EXPECT_EQ(counted[0], 1);
    EXPECT_GE(counted[2], 20);
    Kill();
    Play("until MainMenuScreen");
    EXPECT_EQ((std::array{Profile().totalGameplay, Profile().totalGameSessionTime, Profile().maxGameSessionTime}),
              counted);
}

TEST_F(ResultTest, TheItemsOfTheDayAreCountedOnceOverSeveralRuns) {
    Profile().collectedItemCount = 3;
    StartRun();
    Profile().pendingItemCount = 2;
    // The first result moves the 2 pending items to the 3 collected ones. The second finds none
    // pending and must stay at 5, not reach 7.
    for (int run = 0; run < 2; ++run) {
        if (run > 0) {
            PlayAgain();
            PassOpening();
        }
        Crash();
        Play("until ResultScreen; wait 3");
        EXPECT_EQ(Profile().collectedItemCount, 5);
        EXPECT_EQ(Profile().pendingItemCount, 0);
    }

    UserdetailResponse stored;
    UserDetailsModule::onUserDetailSuccess.Add(
        UserDetailsModule::Handler::Unowned([&](const UserdetailResponse& reply) { stored = reply; }));
    UserDetailsModule::GetUserDetails();
    Play("wait 1");
    EXPECT_EQ(stored.daily_item_collected_count, 5);
}

TEST_F(ResultTest, TheFirstLevelUpIsShownOnceAndPaysForTheUpgradeTutorial) {
    Profile().FeatherCount = 0;
    // Even an empty run earns 10, so 95 ends at 105 or more, which is enough for level 2.
    EndRunFrom(95, "LevelupScreen");
    // Neither the back key nor a tap on the screen may close the level-up before its button is
    // used.
    Play("back; tap 270 480; wait 2; expect texts contains upgrade your Sorrik; tap levelUpCollectBtn; wait 4");
    // Playing again is out of reach because the lesson now holds the screen, with 1000 coins and 5
    // feathers credited for it.
    Play("expect screens lacks LevelupScreen; expect profile.level == 2; expect tappable lacks playAgainBtn");
    Play("expect profile.coins == 1000; expect profile.feathers == 5; tap tutorialSorrikBtn");
}

TEST_F(ResultTest, TheUpgradeLessonAfterTheLevelUpShowsAsSoonAsItHoldsTheScreen) {
    EndRunFrom(95, "LevelupScreen");
    Play("wait 3; tap levelUpCollectBtn; wait 0.1; expect tappable lacks playAgainBtn");
    Play("expect tappable has tutorialSorrikBtn; expect texts has Tap here to visit your Sorrik.; expect texts has "
         "Sorrik");
    // The note that asks for the bird to be fed, out since the result opened, is folded away from under the hand.
    Play("expect texts omits Feed your Sorrik and he will help you!");
}

TEST_F(ResultTest, TheFirstResultsLessonHoldsTheScreenOnlyOnceItLooksHeld) {
    StartRun();
    GameController::GetInstance()->ShowResultScreenTutorial = true;
    CrashUntil("ResultScreen");
    // While the run's numbers are counted, the screen is whole and answers.
    Play(
        "wait 0.3; expect texts has Score; expect texts has Sorrik; expect texts omits Tap here to visit your Sorrik.");
    Play("expect tappable has playAgainBtn; expect tappable has mainMenu");
    // The lesson arrives between 0.3 s and 2.3 s after the result, and only then stops the other
    // buttons from answering.
    Play("wait 2; expect texts has Tap here to visit your Sorrik.; expect tappable lacks playAgainBtn");
    Play("tap tutorialSorrikBtn; wait 0.5; expect texts has Tap to continue");
}

TEST_F(ResultTest, TheFirstResultsLessonStaysOutOfAResultThatThePlayerLeftBeforeItCame) {
    StartRun();
    GameController::GetInstance()->ShowResultScreenTutorial = true;
    CrashUntil("ResultScreen");
    // Home before the lesson is due, and long enough there for its time to come.
    Play("wait 0.3; tap mainMenu; until MainMenuScreen; wait 3");
    // The player has left this screen, so its texts and buttons tell nothing. The objects' own
    // flags show whether the lesson was opened behind his back.
    const engine::Object& result = engine::FindSingleton<ResultScreen>()->GetObject();
    EXPECT_FALSE(result.Find("tutorial_1")->IsActiveSelf());
    EXPECT_TRUE(result.Find("sorrikBtn")->IsActiveSelf());
}

TEST_F(ResultTest, ARunThatCrossesTwoLevelsShowsTheLevelReachedWithBothLevelsFeathers) {
    // With the charm at 2 the upgrade lesson and its payment stay out, so the 4 feathers are those
    // of the two levels alone.
    Profile().charmLevel = 2;
    Profile().FeatherCount = 0;
    // Only the experience is raised, so the bar starts at level 1 and passes level 2 on its way to
    // 3.
    EndRunFrom(295, "LevelupScreen");
    Play("expect texts has LEVEL  2; wait 3; expect texts has Reward for level  3; expect texts has 4");
    Play("expect texts omits Reward for level  2; expect profile.level == 3; expect profile.feathers == 4");
}

TEST_F(ResultTest, ALevelUpWaitsForTheShopAndItsLessonStartsFromTheScoreTab) {
    // Starting from none, the 5 feathers seen in the lesson can only come from the level-up.
    Profile().FeatherCount = 0;
    EndRunFrom(95, "ResultScreen");
    // Leaves for the shop while the bar is still filling, and stays long enough that a level-up
    // which did not wait would show there.
    Play("wait 0.3; tap sorrikBtn; tap storeBtn; wait 6; expect screens lacks LevelupScreen; back");
    Play("until LevelupScreen 1; wait 3; tap levelUpCollectBtn; wait 0.5; tap tutorialSorrikBtn; wait 0.1");
    Play("expect texts has 5; tap tutorialCharmUpgradeBtn; expect profile.charmLevel == 1");
}

TEST_F(ResultTest, LeavingBeforeTheBarIsFullStillShowsTheLevelUpThenGoesOn) {
    // Past the first upgrade's lesson, which would keep the player on the result screen.
    Profile().charmLevel = 2;
    for (const auto& [leave, destination] : {std::pair{"tap mainMenu", "MainMenuScreen"}, {"back", "MainMenuScreen"}}) {
        // The first pass ends at level 2, so the level has to be put back for the second way of
        // leaving.
        Profile().level = 1;
        EndRunFrom(95, "ResultScreen");
        Play(fmt::format("wait 0.3; {}; until LevelupScreen 1; expect screens has ResultScreen", leave));
        // No second tap on the way out: collecting resumes the departure that the level-up held
        // up.
        Play(fmt::format("wait 3; tap levelUpCollectBtn; until {} 2; expect screens lacks ResultScreen", destination));
        Play("expect screens lacks LevelupScreen; expect profile.level == 2");
    }
}

TEST_F(ResultTest, PlayingAgainEarlyShowsTheLevelUpBeforeTheOffersAndNeverOnTheRoad) {
    Profile().charmLevel = 2;
    Profile().coinCount = 3000;
    EndRunFrom(95, "ResultScreen");
    // Adds 1 for each opening and 0 for each closing. It has to stay 0, as playing again must not
    // pass through the main menu.
    int homeOpenings = 0;
    EventConstants::InMainMenu.AddListener(Callback<bool>::Unowned([&](bool isOpen) { homeOpenings += isOpen; }));
    Play("wait 0.3; tap playAgainBtn; until LevelupScreen 1; expect screens lacks ShopDynamicPopUpScreen");
    // The offer follows only after the reward is collected, and the road only after the offers are
    // through.
    Play("wait 3; tap levelUpCollectBtn; wait 6; expect screens has ShopDynamicPopUpScreen");
    SeeOffersThrough();
    Play("until Playing; expect screens lacks LevelupScreen; expect profile.level == 2");
    EXPECT_EQ(homeOpenings, 0);
}

TEST_F(ResultTest, LeavingEarlyAfterTheFirstLevelUpStillTeachesTheUpgrade) {
    // The charm has not been upgraded yet, so the lesson is due and the tap on the main menu
    // button must not take the player away.
    EndRunFrom(95, "ResultScreen");
    Play("wait 0.3; tap mainMenu; until LevelupScreen 1; wait 3; tap levelUpCollectBtn; wait 1");
    Play("expect screens has ResultScreen; expect screens lacks MainMenuScreen; expect profile.coins == 1000");
}

TEST_F(ResultTest, TheDiamondTiersLevelUpShowsItsGoldenSorrik) {
    Profile().charmLevel = 2;
    Profile().xp = 95;
    StartRun();
    // Past the revive, which a VIP gets for free.
    CrashUntil("ResultScreen");
    Profile().is_vip_user = true;
    // Set while the bar is still filling, before the level-up screen opens and picks its portrait.
    Profile().vip_type = 3;
    Play("until LevelupScreen");
    const auto portrait =
        engine::FindComponent<LevelupScreen>()->GetObject().Find("portrait")->Get<engine::ui::Image>();
    EXPECT_EQ(portrait->GetSprite(), engine::ui::Sprite("portraits/sorrik_golden"));
}

TEST_F(ResultTest, TheVipBonusIsOnTheGainAndTheTutorialCapsTheTotal) {
    Profile().level = 5;
    Profile().xp = 1000;
    Profile().is_vip_user = true;
    Profile().currentVipData = VIPData{.id = 2, .extraXpPercent = 0.25f};
    // 300 coins earn 10 + 30 = 40, and a quarter more makes 50. Taken on the total, the bonus
    // would give far more than 1050.
    Earn(300, 0);
    EXPECT_EQ(Profile().xp, 1050);

    Profile().is_vip_user = false;
    Profile().level = 1;
    Profile().xp = 95;
    // Without the cap, 95 + 40 = 135 would reach level 2. The total is instead set to 90, even
    // below where it stood, so no level-up can disturb the tutorial.
    GameController::GetInstance()->ShowResultScreenTutorial = true;
    Earn(300, 0);
    EXPECT_EQ(Profile().xp, 90);
    EXPECT_EQ(Profile().level, 1);
}

TEST_F(ResultTest, PassingTheOwnBestIsCelebratedOnceAndOnlyInThatRun) {
    // Low enough to be passed well before the score of 400 that ends the loop.
    Profile().highScore = 150;
    StartRun();
    int banners = 0;
    for (bool wasShown = false; Number("run.score") < 400;) {
        Play("wait 0.5");
        const bool isShown = !engine::ui::inspect::Find("GamePlayScreen/highScoreText").empty();
        // Counts only the change from hidden to shown. While the banner is hidden the exchange is
        // skipped, so the next line has to record that.
        banners += isShown && !std::exchange(wasShown, isShown);
        wasShown = isShown;
    }
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(UIHandler::Instance()->IsHighScorePanelShown());

    // Restarting from the pause must clear the mark, so that the new run can celebrate again.
    Play("back; wait 0.5; tap restartButton; wait 0.5; tap yesButton");
    EXPECT_FALSE(UIHandler::Instance()->IsHighScorePanelShown());
}

TEST_F(ResultTest, HeadStartsAreBoughtAndUsedWhileTheyAreOffered) {
    // The price is 1000, which leaves 999, one coin short of a second head start.
    Profile().coinCount = 1999;
    Profile().headStartCount = 0;
    StartRun();
    // The count's badge shows only with something to count.
    EXPECT_TRUE(engine::ui::inspect::Find("headstrtText").empty());
    Play("expect tappable lacks headstartBtn; tap buyHeadStart; expect profile.coins == 999");
    EXPECT_FALSE(engine::ui::inspect::Find("headstrtText").empty());
    Play("expect tappable lacks buyHeadStart; tap headstartBtn; expect profile.headStarts == 0");
    // The boost uses up the head start and none of the carpets.
    Play("expect profile.carpets == 5");
    EXPECT_TRUE(GameController::Runner()->isHeadstartBoosting());
    EXPECT_FALSE(engine::ui::inspect::Find("powerUpPanel1").empty());
    // Longer than the boost lasts.
    Play("wait 30");
    EXPECT_FALSE(GameController::Runner()->isHeadstartBoosting());
}

TEST_F(ResultTest, RewardsAreCreditedOnCollectingAndUnknownOnesGiveNothing) {
    StartRun();
    CrashUntil("ResultScreen");
    RewardScreen& popUp = *UIHandler::Instance()->rewardScreen;
    // The first three follow the reward types 1 to 3, so type - 1 is the index of the balance.
    // Coins come last and must not change for any type tried here.
    const auto owned = [] {
        return std::array{Profile().headStartCount, Profile().FeatherCount, Profile().carpetCount, Profile().coinCount};
    };

    for (const int type : {0, 1, 2, 3, 4, 99}) {
        auto expected = owned();
        bool calledBack = false;
        RewardAdResponse reply;
        reply.reward_type = static_cast<WatchAdRewardType>(type);
        reply.reward_count = 3;
        popUp.SetUpAdRewardScreen(reply, Action::Unowned([&] { calledBack = true; }));
        // The back key must neither close the pop-up nor credit anything, as the collect button is
        // still needed below.
        Play("wait 0.5; back; expect screens has ResultScreen");
        EXPECT_EQ(owned(), expected);

        Play("tap collectBtn; wait 0.4; expect screens lacks RewardScreen");
        // Types 0, 4 and 99 leave every balance alone, yet the screen still closes and calls back.
        if (type >= 1 && type <= 3)
            expected[type - 1] += 3;
        EXPECT_EQ(owned(), expected) << type;
        EXPECT_TRUE(calledBack);
    }
}

} // namespace
} // namespace game
