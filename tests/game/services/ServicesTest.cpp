/*
 * Exercises the services around the game: ads, reports, quality levels, reminders and pushes. Each
 * service is made to succeed, fail or stall by script commands or a switch, and the effect is read
 * from the screen, the profile or the journal that the game writes. Callbacks append words to a
 * string, so a missing, doubled or misplaced answer shows up in one comparison. Several tests
 * depend on waits, since answers and timeouts arrive only as the game's time passes.
 */
#include "engine/base/Strings.h"
#include "engine/saves/Preferences.h"
#include "engine/storage/Files.h"
#include "game/backend/login/LoginUtility.h"
#include "game/companion/tables/ScriptableObjectLoader.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/RunTest.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/services/analytics/TriggerPoints.h"
#include "game/services/device/QualityHandler.h"
#include "game/services/kpi/PowerUpKpi.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/NotificationHandler.h"
#include "game/shop/purchase/PurchaseController.h"
#include "platform/local/Switchboard.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class ServicesTest : public RunTest {
protected:
    /// The values of every event of that kind in the journal, joined by bars.
    std::vector<std::string> Reports(std::string_view kind) const {
        std::vector<std::string> found;
        const auto journal = engine::ReadFile(settings.game.dataDir / "services/analytics.jsonl");
        for (const std::string& line : engine::Split(journal.value(), '\n')) {
            // A line that does not parse becomes an empty object and is passed over like an event
            // of another kind.
            const engine::Json event = engine::Json::Parse(line).ValueOr({});
            if (event["P1"].AsText() != kind)
                continue;
            EXPECT_TRUE(event.Has("app_version"));
            std::string& values = found.emplace_back();
            // An absent value adds no bar, so the result also shows how many values were sent: a
            // title alone after the source gives two bars.
            for (const char* name : {"P2", "P3", "P4", "P5"})
                values += event.Has(name) ? "|" + *event[name].AsText() : "";
        }
        return found;
    }

    /// Asks for both kinds of ad, and tells which callbacks ran.
    std::string RequestBothAds() {
        const auto ads = SorrikAdManager::Instance();
        // The callbacks hold copies of this pointer, so one that runs after the function has
        // returned still writes to a living string.
        const auto heard = std::make_shared<std::string>();
        const auto note = [&](const char* what) { return Action::Unowned([=] { *heard += what; }); };
        ads->ShowRewardReviveAds(Callback<ReviveType>::Unowned([=](ReviveType) { *heard += "reward "; }),
                                 note("none "));
        Play("wait 5");
        // Both listeners are set before the ad is requested, so that an immediate answer is heard
        // too.
        ads->OnInterstitialAddClosed(note("closed"));
        ads->OnInterstitialAddFailed(note("failed"));
        ads->ShowInterstitialAds();
        Play("wait 5");
        return *heard;
    }

    void FinishRun() {
        Crash();
        Play("until ResultScreen; wait 1");
    }
};

TEST_F(ServicesTest, EveryAdRequestIsAnsweredOnce) {
    LaunchToHome();
    EXPECT_EQ(RequestBothAds(), "none failed") << "without a login";

    LaunchAsReturningPlayer();
    // A cancelled ad gives no reward, but for an interstitial it still counts as closed. A slow
    // one counts as failed for both. The repeated ok at the end shows that ads work again after
    // the failures.
    const std::pair<const char*, const char*> cases[] = {{"ok", "reward closed"},
                                                         {"cancel", "none closed"},
                                                         {"fail", "none failed"},
                                                         {"slow", "none failed"},
                                                         {"ok", "reward closed"}};
    for (const auto& [behaviour, heard] : cases) {
        Play(fmt::format("service ads {}", behaviour));
        EXPECT_EQ(RequestBothAds(), heard) << behaviour;
    }
}

TEST_F(ServicesTest, TheFirstActivePartnerOfTheFirstConfigurationDecides) {
    LaunchToHome();
    const auto ads = SorrikAdManager::Instance();
    AdConfigResponse config;
    // The first partner is left without a status and is passed over, so the second is chosen
    // although the third is active as well.
    config.ad_partner = {{.ad_partner_id = AdSourceType::IRONSOURCE},
                         {.ad_partner_id = AdSourceType::GOOGLE, .ad_partner_status = true},
                         {.ad_partner_id = AdSourceType::APPODEAL, .ad_partner_status = true}};
    ads->OnAdConfigDataFetched(config);
    // The second configuration offers only the last partner, which is active. The choice must
    // nevertheless stay with the one made from the first.
    config.ad_partner = {config.ad_partner.back()};
    ads->OnAdConfigDataFetched(config);
    EXPECT_EQ(ads->GetActiveAdSourceType(), AdSourceType::GOOGLE);
    EXPECT_EQ(RequestBothAds(), "none failed");
}

TEST_F(ServicesTest, AdsReviveThreeTimesAndDoubleTheRunsCoins) {
    LaunchAsReturningPlayer();
    Play("set profile.coins 5000");
    StartRun();
    for (int revive = 0; revive < 3; ++revive) {
        CrashUntil("ReviveScreen");
        Play("tap watchAdBtn; expect tappable has adCloseBtn; wait 4.3");
        AwaitRevive();
    }
    // Set after the third revive, so that the sum to be doubled is known when the run finally
    // ends.
    RunCoins() = 120;
    CrashUntil("ReviveScreen");
    Play("expect tappable lacks watchAdBtn; until ResultScreen; wait 6");

    // Read after the result screen has had time to settle. Leaving the ad early must add nothing,
    // and watching it to the end adds 120 more, which makes the 240 shown.
    const int before = Profile().coinCount;
    Play("tap adBtn; back; wait 1; expect screens has ResultScreen");
    EXPECT_EQ(Profile().coinCount, before);
    Play("tap adBtn; wait 10; expect tappable lacks adBtn; expect texts has 240");
    EXPECT_EQ(Profile().coinCount, before + 120);
}

TEST_F(ServicesTest, TheRunsCoinsAreOfferedAgainOnlyOnline) {
    LaunchAsReturningPlayer();
    StartRun();
    RunCoins() = 120;
    // The connection is cut only after the run has begun, so the offer has to depend on the state
    // at the end of the run.
    Play("net off");
    FinishRun();
    Play("wait 5; expect tappable lacks adBtn");
}

TEST_F(ServicesTest, ClosingTheReviveAdEndsTheRunAtOnce) {
    LaunchAsReturningPlayer();
    StartRun();
    CrashUntil("ReviveScreen");
    Play("tap watchAdBtn; wait 1; tap adCloseBtn; until ResultScreen 2; wait 0.5; expect screens lacks LoadingScreen");
    // Closing the ad must not end the run a second time.
    EXPECT_EQ(UIHandler::gameOverCount(), 1);
}

TEST_F(ServicesTest, EveryThirdGameOverShowsAnInterstitialExceptToThoseWhoPaid) {
    Play("veteran; relaunch; home");
    StartRun();
    std::string shown;
    for (int run = 1; run <= 9; ++run) {
        // Sets the purchase for the sixth run only and clears it again afterwards. The ninth run
        // is therefore kept free of ads by the VIP flag alone, and of the third, sixth and ninth
        // game overs only the third shows one.
        PurchaseController::Instance()->SetNonConsumableState(run == 6, false);
        UserDetail::Profile().is_vip_user = run == 9;
        FinishRun();
        if (std::ranges::count(drive::ReadState("tappable").Items(), engine::Json("adCloseBtn")) > 0)
            shown += std::to_string(run);
        Play("wait 5");
        PlayAgain();
        PassOpening();
    }
    EXPECT_EQ(shown, "3");
}

TEST_F(ServicesTest, LaunchesRunsAndQuittingAreReported) {
    LaunchAsReturningPlayer();
    Play("wait 1; relaunch; home; wait 1");
    for (const auto kind : {AnalyticsPowerup::Shield, AnalyticsPowerup::Shield})
        EventConstants::PowerUpCollected.Broadcast(kind);
    for (const auto kind : {AnalyticsPowerup::Magnet, AnalyticsPowerup::Shield})
        EventConstants::MissedPowerUp.Broadcast(kind);
    // Sent by hand before the run starts, so the broadcasts above make up a report of their own.
    KpiManager::Get<PowerUpKpi>()->SendEvent();
    StartRun();
    FinishRun();
    driver->Quit();

    // The first value holds what was collected, the second what was collected or missed: two
    // shields and one missed give 3, while the magnet was only missed. The other report follows
    // from the run.
    EXPECT_THAT(Reports("powerup"), ElementsAre("|Shield:2,|Shield:3,Magnet:1,|0|0", StartsWith("|")));
    const auto quits = Reports("game_time");
    // The relaunch leaves the entry before the last, from the main menu. Quitting after the crash
    // adds the last one, so the journal is read only after that.
    EXPECT_THAT(quits.at(quits.size() - 2), EndsWith("|InMainMenu|0"));
    EXPECT_THAT(quits.back(), testing::HasSubstr("|InGameOver|"));
}

TEST_F(ServicesTest, OnlyTheFirstLaunchIsANewInstall) {
    Play("wait 3; relaunch; wait 3");
    // Exactly two entries of each kind are expected, one for each launch, and only the first is
    // marked as new.
    for (const char* kind : {"app_launch", "system_info"})
        EXPECT_THAT(Reports(kind), ElementsAre(EndsWith("|True"), EndsWith("|False"))) << kind;
    EXPECT_NE(engine::Preferences::GetInt("tempUserId"), 0);
}

TEST_F(ServicesTest, ALaunchCountsOnceTheTutorialIsBehindThePlayer) {
    Play("wait 2; relaunch; wait 2");
    EXPECT_FALSE(LoginUtility::CanLogin());
    // The two launches before this did not count. With the tutorial marked as played, a single
    // further launch is enough.
    Play("set profile.gameplayTutorialPlayed 1; relaunch; wait 2");
    EXPECT_TRUE(LoginUtility::CanLogin());
}

TEST_F(ServicesTest, QualityFollowsMemory) {
    // Tests both sides of each limit: 4096 still gets level 0, and 2048 already gets level 2.
    for (const auto& [memory, level] : {std::pair{4096, 0}, {4095, 1}, {2049, 1}, {2048, 2}})
        EXPECT_EQ(QualityHandler::LevelFor(memory), level) << memory;
}

TEST_F(ServicesTest, TheSorriksRemindersNeedARunAndSomethingToDo) {
    LaunchAsReturningPlayer();
    Play("set profile.coins 100000; set profile.feathers 50; focus off; expect reminders.count == 3; focus on");
    StartRun();
    FinishRun();
    const int next = ScriptableObjectLoader::Instance()->SorrikLevelData().GetSorrikLevelData(Profile().level + 1)->Xp;
    // Leaves the player one point short of the last tenth before the next level. If that level
    // needs 1000, this gives 899 and four reminders; one more point makes 900 and brings the
    // fifth.
    Profile().xp = next - next / 10 - 1;
    Play("focus off; expect reminders.count == 4; focus on");
    ++Profile().xp;
    Play("focus off; expect reminders.count == 5");
}

TEST_F(ServicesTest, RemindersSwitchedOffStayOff) {
    Play("wait 2; focus off; expect reminders.count == 3; focus on; expect reminders.count == 0");
    engine::Preferences::SetInt("LocalNotificationState", 0);
    // The stored setting is 0 before the toggle, and no reminder may be planned after it. The
    // relaunch shows that this does not depend on the running game.
    LocalNotificationManager::Instance()->ToggleNotificationState();
    Play("focus off; expect reminders.count == 0; relaunch; wait 2; focus off; expect reminders.count == 0");
}

TEST_F(ServicesTest, TheNotificationThatOpenedTheGameIsReported) {
    Play("wait 2; focus off");
    // Replaces the saved reminder with text that does not parse. Opening the game from it must
    // report nothing and leave later reminders working.
    engine::Preferences::SetString("SavedNotification", "[{");
    Play("reminder 1; wait 3");
    EXPECT_THAT(Reports("notification_opened"), IsEmpty());

    Play(R"(focus off; reminder 2; wait 3; push launch {"title": "Race", "body": "Go"}; wait 3)");
    // The broken reminder leaves no entry, so exactly two follow, in the order in which they were
    // opened.
    EXPECT_THAT(Reports("notification_opened"), ElementsAre(StartsWith("|local|Midweek|"), "|push|Race"));
}

TEST_F(ServicesTest, APushOpensOnlyAWebLinkAndOnlyWhenTapped) {
    // The first push only arrives, the second has another type and the third names a local file,
    // so no sheet may be open after them. The last one is tapped, has type 1 and carries a web
    // link, and is the only one shown.
    Play(R"(wait 2
            push arrive {"notification_type": "1", "Url": "https://example.org/a"}
            push open {"notification_type": "x", "Url": "https://example.org/b"}
            push open {"notification_type": "1", "Url": "file:///etc/passwd"}
            expect tappable lacks sheetCloseBtn
            push open {"notification_type": "1", "Url": "https://example.org/c"}
            expect texts has https://example.org/c)");
}

TEST_F(ServicesTest, WithoutAPushTokenOnlyTheLatestWaiterGoesOn) {
    // Set before the game is first played, so that the token request fails from the start.
    platform::local::Switchboard::Set("push", platform::local::Behaviour::Fail);
    Play("wait 1");
    std::string ran;
    NotificationHandler::GetInstance()->CheckFirebaseTokenInized(Action::Unowned([&] { ran += "first"; }));
    NotificationHandler::GetInstance()->CheckFirebaseTokenInized(Action::Unowned([&] { ran += "second"; }));
    Play("wait 4");
    // Four seconds after the calls nobody has been let through yet. Seven more are enough for the
    // wait to be given up, and then only the second callback runs, as it has taken the place of
    // the first.
    EXPECT_EQ(ran, "");
    Play("wait 7");
    EXPECT_EQ(ran, "second");
}

} // namespace
} // namespace game
