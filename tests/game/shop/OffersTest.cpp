/*
 * Checks the offers around the shop: the queue that shows pop-ups on the home screen, timed offers
 * and notices read from services/config.json, the backend's sale, the countdown and the cached
 * pictures. Most tests write a configuration, launch the game and read the texts on the screen.
 * Others send the queue's or the backend's events by hand. The configuration is read at launch, so
 * a test that changes it has to write it before the launch that is meant to use it.
 */
#include "engine/render/Bitmap.h"
#include "game/GameTest.h"
#include "game/backend/modules/IapModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/offers/CountDownTimer.h"
#include "game/shop/offers/ImageLoader.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/offers/OfferAPIHandler.h"
#include "game/shop/offers/SoftNotification.h"
#include "game/shop/offers/TimerBasedOfferScreen.h"

namespace game {
namespace {

using OffersTest = test::GameTest;
using OfferSupportTest = test::EngineTest;

// A queue entry that shows nothing and counts how often the queue asks it to show. It stays open
// until the test calls Close.
struct Waiting : Component, INotification {
    void ShowNotification(Action onClose) override {
        closed = onClose;
        ++shown;
    }
    // The callback is taken out before it runs. The queue may show this same item again from
    // inside the call, and clearing the field afterwards would wipe the new callback. Close needs
    // a preceding ShowNotification, as an empty callback has nothing to run.
    void Close() override { std::exchange(closed, {})(); }

    Action closed;
    int shown = 0;
};

Waiting& Enqueue(int priority) {
    Waiting& item = Object::Create("Waiting").Add<Waiting>();
    EventConstants::AddNotification.Broadcast(item, priority, false);
    return item;
}

TEST_F(OffersTest, TheQueueShowsOneAtATimeOnlyAtHomeAndThenHandsOver) {
    LaunchAsReturningPlayer();
    // The lower number goes first, so the reward with 1 shows before the offer with 2, although it
    // is added later.
    Waiting &offer = Enqueue(2), &reward = Enqueue(1);
    // This entry would be the first in line, but its object is destroyed while it waits. The queue
    // has to pass over it.
    Enqueue(0).GetObject().Destroy();
    Play("wait 0.1");
    int handOvers = 0;
    // Counts how often the queue reports that it has run empty and hands over to the dynamic
    // pop-up.
    EventConstants::ActivateDynamicPopUp.AddListener({&offer, [&](Action) { ++handOvers; }});

    EventConstants::ActivateNotificationQueue.Broadcast();
    EXPECT_EQ(reward.shown, 1);
    EventConstants::DeactivateNotificationQueue.Broadcast();
    // The reward closes while the queue is inactive, so the offer may not follow yet.
    reward.Close();
    // The offer is already waiting. Adding it again with the last argument true must not make it
    // show twice, as the final count of 1 tells.
    EventConstants::AddNotification.Broadcast(offer, 2, true);
    EXPECT_EQ(offer.shown, 0);

    EventConstants::ActivateNotificationQueue.Broadcast();
    // The offer is open now, and the hand-over has to wait until it closes.
    EXPECT_EQ(handOvers, 0);
    offer.Close();
    EXPECT_EQ(offer.shown, 1);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(OffersTest, AFirstLaunchHasNoOffers) {
    Play("home");
    EXPECT_FALSE(InAppOffer::Instance());
    EXPECT_FALSE(engine::FindComponent<QueuedPopUp>());
}

TEST_F(OffersTest, BadEntriesAreSkippedAndTheRestStillRun) {
    // The broken entries are a string that is not JSON, a number in place of a list, an unknown
    // name, an end time that cannot be read, a null, a reward that is a word, a title that is a
    // path, an offer that has ended and one that is inactive. The last Caravan runs, although its
    // start time cannot be read either.
    folder.Write("services/config.json", R"({
        "iap_discount_offer": "{not json",
        "soft_notification": {"notifications": 5},
        "other_offers": {"offers": [
            {"offerName": "Unknown", "isActive": true, "bundleLink": "bundle:riyadh"},
            {"offerName": "Riyadh", "isActive": true, "bundleLink": "bundle:riyadh", "startTime": "x", "endTime": "soon"}]},
        "iap_offers": {"iapOffers": [
            null,
            {"title": "Caravan", "isActive": true, "coinsReward": "many"},
            {"title": "../timed/IapOffer_Caravan", "isActive": true},
            {"title": "Caravan", "isActive": true, "startTime": "x", "endTime": "2026-01-15 09:59:59"},
            {"title": "Caravan", "isActive": false},
            {"title": "Caravan", "isActive": true, "hasIcon": true, "startTime": "x", "endTime": "2026-01-17 15:00:00"}]}
    })");
    LaunchAsReturningPlayer();
    EXPECT_FALSE(InAppOffer::Instance());
    EXPECT_EQ(engine::FindComponents<QueuedPopUp>().size(), 1u);
    // The test's clock starts at about 10:00 on 15 January, so an end at 15:00 on the 17th is two
    // days and five hours away.
    Play("expect texts has 2 days");

    // The button's countdown goes on after the home screen has been away.
    Play("start; clock +172800; auto 7; tap pausebutton; wait 0.5; tap exitButton; wait 0.5; tap yesButton; home");
    // The clock moved on by 172800 seconds, which is two days, so a little under five hours are
    // left and the text changes from days to a time.
    Play("expect texts contains 04:5");
}

TEST_F(OffersTest, ATimedOfferGivesWhatItShows) {
    // The entry names no carpets and no head starts, so both have to stay at 0. The negative
    // xpReward must leave the experience at 0.
    folder.Write("services/config.json", R"({"iap_offers": {"iapOffers": [{"title": "Caravan", "androidIapId": 1,
        "coinsReward": 700, "sorrikFoodReward": 4, "xpReward": -100, "isActive": true, "hasIcon": true}]}})");
    Play("veteran; set profile.coins 0; set profile.feathers 0; set profile.carpets 0; set profile.headStarts 0");
    Play("set profile.xp 0; tap offerButton; until IapOfferScreen 1; expect texts has 700; tap offerBuyBtn; wait 1");
    Play("tap sheetConfirmBtn; wait 2");
    Play("expect profile.coins == 700; expect profile.feathers == 4; expect profile.carpets == 0; expect profile.xp == "
         "0");
    EXPECT_EQ(UserDetail::Profile().headStartCount, 0);
}

TEST_F(OffersTest, OfferTextsShowOnlyInThePlayersLanguageAndFollowAChangeOfIt) {
    // Titles and descriptions are given here as one text per language, while other tests give a
    // title as a plain string. Both forms have to work.
    folder.Write("services/config.json", R"({
        "iap_offers": {"iapOffers": [{"title": {"english": "Caravan", "arabic": "القافلة"}, "isActive": true,
            "description": {"english": "Loaded for the road", "arabic": "زاد الطريق"}, "coinsReward": 700,
            "startTime": "{today}", "endTime": "{tomorrow}"}]},
        "other_offers": {"offers": [{"offerName": {"english": "Riyadh", "arabic": "الرياض"}, "isActive": true,
            "hasIcon": true, "bundleLink": "bundle:riyadh"}]}})");
    LaunchAsReturningPlayer();
    Play("language arabic; open IapOfferScreen; wait 0.5");
    Play("expect texts contains القافلة; expect texts contains زاد الطريق; expect texts omits Caravan");
    Play("expect texts omits Loaded for the road; expect texts contains ينتهي خلال; expect texts omits Ends in");
    // The screen stays open while the language changes, so its texts have to be replaced in place
    // and not just when it opens.
    Play("language english; wait 0.1; expect texts has Caravan; expect texts has Loaded for the road");
    Play("expect texts contains Ends in");
    Play("home; tap offerButton; wait 0.5; expect texts has Riyadh; language arabic; wait 0.1");
    Play("expect texts contains الرياض; expect texts omits Riyadh");
}

TEST_F(OffersTest, TheSaleSpeaksTheLanguageThatTheProfileBringsWhileItShows) {
    // The daily reward stands before the sale in the queue, so it has to be closed before the sale
    // comes up.
    Play("veteran popups; until NewDailyRewardScreen; wait 1; back; until OfferScreen 5; wait 1");
    Play("expect texts contains the bundles in the store cost less; language arabic; wait 0.1");
    Play("expect texts contains باقات المتجر بسعر أقل; expect texts omits Today only: the bundles in the store cost "
         "less!");
}

TEST_F(OffersTest, OnlyTheFirstNoticeShowsAndAOneTimeNoticeOnlyOnce) {
    // A first launch has no offers, so the configuration is written after it and takes effect at
    // the relaunch.
    Play("until MainMenuScreen");
    folder.Write("services/config.json", R"({"soft_notification": {"notifications": [
        {"version": 3, "isOneTime": true, "details": {"english": {"title": "First"}, "arabic": {"title": "First"}}},
        {"version": 3, "isOneTime": true, "details": {"english": {"title": "Second"}}}]}})");
    Play("relaunch; until MainMenuScreen; wait 1; open SoftNotificationScreen; expect texts has First");
    // Both notices qualify, but a launch brings one at most.
    EXPECT_EQ(engine::FindComponents<SoftNotification>().size(), 1u);
    // Showing the first notice also uses up the second, as both carry version 3 and are meant for
    // one showing.
    Play("relaunch; until MainMenuScreen; wait 1");
    EXPECT_FALSE(SoftNotification::Instance());
}

TEST_F(OffersTest, AOneTimeNoticeThatWasNeverShownComesAtTheNextLaunch) {
    Play("until MainMenuScreen");
    folder.Write("services/config.json", R"({"soft_notification": {"notifications": [
        {"version": 3, "isOneTime": true, "details": {"english": {"title": "News"}}}]}})");
    // The first session's tutorials hold the home screen's queue back, and then the game is closed.
    Play("relaunch; until MainMenuScreen; wait 2; expect screens lacks SoftNotificationScreen");
    Play("veteran popups; until NewDailyRewardScreen; back; until SoftNotificationScreen 5; expect texts has News");
    // The notice has been on the screen by now, so this launch must not bring it again.
    Play("relaunch; until MainMenuScreen; wait 2");
    EXPECT_FALSE(SoftNotification::Instance());
}

TEST_F(OffersTest, ARegularNoticeDoesNotBringAOneTimeNoticeBack) {
    Play("until MainMenuScreen");
    folder.Write("services/config.json", R"({"soft_notification": {"notifications": [
        {"version": 3, "isOneTime": true, "details": {"english": {"title": "Once"}}},
        {"version": 5, "details": {"english": {"title": "Always"}}}]}})");
    // The one-time notice takes the first launch and the regular one those after it. Showing
    // version 5 must not disturb the memory that version 3 was shown, or Once would return at the
    // third launch.
    for (const char* shown : {"Once", "Always", "Always"}) {
        Play("relaunch; until MainMenuScreen; wait 1; open SoftNotificationScreen");
        Play(fmt::format("expect texts has {}", shown));
    }
}

TEST_F(OfferSupportTest, ACountdownCountsTimeInTheBackgroundAndRemovesItself) {
    engine::WallClock::SetVirtual({2026, 1, 15});
    std::vector<double> ticks;
    bool isOver = false;
    // The reference becomes empty when the timer is destroyed, which the last check relies on.
    const Ref<CountDownTimer> timer = &CountDownTimer::Create();
    timer->Run(13, {&*timer, [&](double left) { ticks.push_back(left); }}, {&*timer, [&] { isOver = true; }});
    Run(1.1f);
    world->SetFocused(false);
    // The first tick leaves 12 seconds. Ten more pass while the game has no focus, so the next
    // tick gives 1 and not 11, and the one after it gives 0 and ends the countdown.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(10));
    world->SetFocused(true);
    Run(2.1f);
    EXPECT_THAT(ticks, testing::ElementsAre(12, 1, 0));
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(timer);
}

TEST_F(OffersTest, TheServersSaleIsTakenOnlyWhileItRuns) {
    LaunchAsReturningPlayer();
    OfferAPIHandler& api = Object::Create("Offers").Add<OfferAPIHandler>();
    std::vector<std::string> sales;
    const auto onSale =
        Callback<const BaseOfferData&>::Unowned([&](const BaseOfferData& sale) { sales.push_back(sale.offer_name); });
    // The backend's own record has ended.
    api.GetActiveOffer(onSale);
    Play("wait 1");
    // The second request is still open when the reply below is raised by hand. That reply has to
    // reach the callback, while the ended record from the backend must not.
    api.GetActiveOffer(onSale);
    MasterOffer reply;
    // The sale runs through January, which includes the day of the test's clock. Its name is
    // delivered in capitals.
    reply.offer_data = {"Summer", "2026-01-01 00:00:00", "2026-02-01 00:00:00", true, 20};
    IapModule::onGetMasterOfferSuccess.Raise(reply);
    Play("wait 1");
    EXPECT_EQ(sales, std::vector<std::string>{"SUMMER"});
}

TEST_F(OffersTest, TheTimerShowsDaysOrTheTimeOfTheLastDay) {
    LaunchToHome();
    // 90061 seconds are one day, one hour, one minute and one second, and anything below the full
    // day is dropped. 86399 is the last value shown as a time, and a negative rest reads as zero.
    const std::pair<double, std::string_view> cases[] = {
        {90061, "1 day"}, {266400, "3 days"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(InAppOffers::TimerBasedOfferScreen::FormatTime(seconds), text) << seconds;
}

TEST_F(OffersTest, OnlyCachedPicturesAreDelivered) {
    Launch();
    // The picture is four pixels wide, so a width of 4 in the results proves that this file was
    // delivered.
    CustomCache::WriteToFile({4, 2}, "banner.png");
    folder.Write("Offers/broken.jpg", "no picture");
    // A web address is reduced to its file name, and the extension has to match too. A file that
    // exists but holds no picture gives a sprite of width 1. Without a file, the width stays at 0.
    const std::pair<const char*, float> widths[] = {
        {"https://a.example/b/banner.png", 4}, {"broken.jpg", 1}, {"absent.png", 0}, {"banner.gif", 0}};
    for (const auto& [url, expected] : widths) {
        float width = 0;
        ImageLoader::LoadImage(
            url, Callback<engine::ui::Sprite>::Unowned([&](engine::ui::Sprite sprite) { width = sprite.Size().x; }));
        // The width is read straight after the call, so a cached picture has to be delivered
        // before LoadImage returns.
        EXPECT_EQ(width, expected) << url;
    }
}

} // namespace
} // namespace game
