/*
 * Plays scripted runs with a companion bird and checks when it comes to help, where it flies and
 * what it leaves or pays. The fixture feeds the bird, subscribes to three game events and starts a
 * run; its listeners copy what the game broadcasts into plain fields. Tests then step game time
 * until those fields change and compare the elapsed seconds with a range. Two helpers judge the
 * view: one compares projected boxes and is cheap enough for every step, the other compares
 * captured pictures and is used sparingly. The listeners must be in place before the run starts,
 * or its start time is missed.
 */
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/assist/SorrikAssistManager.h"
#include "game/companion/assist/SorrikReward.h"
#include "game/companion/care/SorrikFeeding.h"
#include "game/companion/flight/SorrikCoinCollectionController.h"
#include "game/companion/flight/SorrikCoinCollectionManager.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/RunnerTest.h"
#include "game/hud/run/UIHandler.h"
#include "game/shop/vip/SubscriptionController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "platform/AnalyticsService.h"

#include <optional>
#include <set>

namespace game {
namespace {

// Takes the place of the analytics service and counts the parameters that carry one particular
// value. The other calls are swallowed, and the callback given to Start is not called.
struct HelpReportCounter : platform::AnalyticsService {
    void Start(Callback<bool>) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogDesignEvent(std::string_view) override {}
    // Counts parameters, not events: an event that carried the value under two keys would add 2.
    void LogEvent(std::string_view, const Parameters& parameters) override {
        for (const auto& [key, value] : parameters)
            count += value == "sorrik_active_run";
    }

    int count = 0;
};

/// A run with a fed bird, on an empty road.
class SorrikRunTest : public test::RunnerTest, public engine::Tracked {
protected:
    // The order matters: the bird is fed before the run begins, and the listeners are added before
    // "start" so that GameplayStarted finds one and sets startedAt.
    void SetUp() override {
        Play("veteran");
        SorrikFeeding::Feed();
        // From here on the field mirrors the last broadcast value. The tests read it as the sign
        // of a help: above 1 while one is on, 1 otherwise.
        EventConstants::UpdateSorrikMultiplier.AddListener({this, [this](int value) { multiplier = value; }});
        EventConstants::GameplayStarted.AddListener({this, [this] { startedAt = Time::Now(); }});
        EventConstants::SPAWN_THREE_POWERUPS.AddListener({this, [this] { ++drops; }});
        Play("start");
    }

    static SorrikAssistManager& Schedule() { return *SorrikAssistManager::Instance(); }
    static Object& Bird() { return SorrikController::GetInstance()->GetObject(); }
    // Adds up four kinds of goods, so a gift of any of these kinds raises the sum by its item
    // count and a test need not know which kind was drawn.
    static int Goods() {
        const UserData& p = UserDetail::Profile();
        return p.coinCount + p.headStartCount + p.FeatherCount + p.carpetCount;
    }

    // Steps the game until the condition holds and returns the game seconds that took. A condition
    // that already holds gives 0 without a step. After 3600 steps, a minute of play at 60 steps a
    // second, it gives up without failing, so the caller has to check the returned time or the
    // state.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double from = Time::Now();
        for (int steps = 0; !condition() && steps < 60 * 60; ++steps)
            Step();
        return Time::Now() - from;
    }
    // Returns at once with 0 when a help is already on, so a test that wants the next help must
    // first wait for the current one to end.
    double UntilHelp() {
        return SecondsUntil([this] { return multiplier > 1; });
    }
    // Needs a running help: the multiplier starts at 1, so before the first help this returns 0.
    double UntilHelpEnds() {
        return SecondsUntil([this] { return multiplier == 1; });
    }
    /// Where a box is drawn, as the least and the most pixel of its corners; empty when part of it is behind the
    /// camera.
    static std::optional<engine::Extent> OnScreen(const engine::Camera& camera, const engine::Extent& box) {
        engine::Extent drawn;
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the number choose the least or greatest x, y and z. Corner 5,
            // binary 101, takes the greatest x, the least y and the greatest z.
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 pixel = camera.WorldToScreenPoint(point);
            // Here z is the depth in front of the camera. A point at or behind the camera has no
            // meaningful pixel, so one such corner gives up the whole box.
            if (pixel.z <= 0)
                return std::nullopt;
            drawn.Include({pixel.x, pixel.y, 0});
        }
        return drawn;
    }
    /// The bird is not between the run camera and the runner: where the two overlap on screen, the bird is beyond.
    static testing::AssertionResult IsClearOfTheCamera() {
        // Works in three stages: a bird out of view passes, boxes that do not overlap on screen
        // pass, and for overlapping boxes the depths of the two centres decide.
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::View view = camera.GetView();
        const Vec3 bird = Bird().Position();
        // His wingspan, his height and the runner's body.
        const engine::Extent wings = engine::Extent::Around(bird, Bird().WorldScale() * Vec3(1.7f, 0.9f, 0.9f));
        const engine::Extent body = engine::Extent::Around(At() + Vec3(0, 0.55f, 0), Vec3(0.3f, 0.75f, 0.3f));
        if (!view.Sees(wings))
            return testing::AssertionSuccess();
        const auto wingsDrawn = OnScreen(camera, wings), bodyDrawn = OnScreen(camera, body);
        // A box without a projection counts as overlapping, so the depth test still judges a bird
        // that is partly behind the camera. The two empty cases come first because the comparisons
        // after them dereference both boxes. Boxes that merely share an edge do not overlap.
        const bool overlap = !wingsDrawn || !bodyDrawn ||
                             (wingsDrawn->min.x < bodyDrawn->max.x && bodyDrawn->min.x < wingsDrawn->max.x &&
                              wingsDrawn->min.y < bodyDrawn->max.y && bodyDrawn->min.y < wingsDrawn->max.y);
        if (overlap && camera.WorldToScreenPoint(bird).z < camera.WorldToScreenPoint(body.Center()).z)
            return testing::AssertionFailure() << "nearer the camera than the runner at " << Time::Now() << ", "
                                               << (bird - At()).y << " over him and " << (bird - At()).z << " ahead";
        return testing::AssertionSuccess();
    }
    /// How much of the runner the bird covers, and how much of the bird the runner covers, in the picture now.
    std::pair<double, double> SharesHidden() {
        // Captures the same moment four times, with bird and runner switched on and off, and
        // compares the pictures pixel by pixel. Real outlines count here, not boxes, which suits a
        // carry, where the two are too close for a test by depth. The game is not stepped between
        // the captures, so a difference comes from the parts that were switched.
        const auto birdParts = Bird().GetAllInChildren<engine::ModelRenderer>();
        std::vector<Ref<engine::ModelRenderer>> runnerParts;
        // A carried bird can hang below the runner in the object tree, so its parts are taken out
        // of the runner's list. Otherwise switching the runner off would hide the bird too.
        for (const auto& part : Runner().GetObject().GetAllInChildren<engine::ModelRenderer>())
            if (std::ranges::find(birdParts, part) == birdParts.end())
                runnerParts.push_back(part);
        // Leaves the parts switched as the arguments say, so the last call decides what stays
        // visible.
        const auto picture = [&](bool bird, bool runner) {
            for (const auto& part : birdParts)
                part->SetEnabled(bird);
            for (const auto& part : runnerParts)
                part->SetEnabled(runner);
            return driver->GetWindow().Capture();
        };
        const engine::Bitmap both = picture(true, true), birdOnly = picture(true, false),
                             runnerOnly = picture(false, true), neither = picture(false, false);
        // The picture is dropped; the call is made to switch both figures on again after the empty
        // scene.
        picture(true, true);
        // Sums the differences of three channels of one pixel. Differences of 8, 8 and 8 make 24
        // and still count as equal; 25 counts as different.
        const auto differ = [](const engine::Bitmap& a, const engine::Bitmap& b, std::size_t i) {
            return std::abs(a.pixels[i] - b.pixels[i]) + std::abs(a.pixels[i + 1] - b.pixels[i + 1]) +
                       std::abs(a.pixels[i + 2] - b.pixels[i + 2]) >
                   24;
        };
        int runner = 0, runnerCovered = 0, bird = 0, birdCovered = 0;
        for (std::size_t i = 0; i < both.pixels.size(); i += engine::Bitmap::CHANNELS) {
            // A pixel belongs to the runner if he alone changes the empty scene there. It is
            // covered if adding the bird changes it again. The bird is measured the same way
            // below.
            if (differ(runnerOnly, neither, i)) {
                ++runner;
                runnerCovered += differ(both, runnerOnly, i);
            }
            if (differ(birdOnly, neither, i)) {
                ++bird;
                birdCovered += differ(both, birdOnly, i);
            }
        }
        // The two fallbacks differ on purpose of the checks: a runner without pixels counts as not
        // covered, but a bird without pixels counts as wholly hidden, so a bird that is not drawn
        // fails a limit such as 0.1.
        return {runner ? double(runnerCovered) / runner : 0, bird ? double(birdCovered) / bird : 1};
    }
    // Ends the run for good: the runner is killed and the offered revive is closed. Whatever
    // screen follows is left for the test to check.
    void Lose() {
        Runner().KillPlayer(Result::HitVehicle);
        Play("until ReviveScreen; wait 0.5; tap closeBtn");
    }

    int multiplier = 1;
    int drops = 0;
    double startedAt = 0;
};

TEST_F(SorrikRunTest, AHelpComesOnScheduleHoversAheadAndLeavesThreeDrops) {
    RunUntil([] { return !engine::ui::inspect::Find("sorrikIncomingToastMessage").empty(); });
    // The announcement may come from 19.4 to 30.6 seconds after the start of play, and the help
    // itself follows 3 seconds after it.
    EXPECT_NEAR(Time::Now() - startedAt, 25, 5.6);
    EXPECT_NEAR(UntilHelp(), 3, 0.1);
    EXPECT_LE(multiplier, 6);
    Run(2);
    EXPECT_NEAR(Bird().Position().y, 4.5f, 0.05f);
    // The lead shrinks as the runner gets faster: at a speed of 10 the bird is expected 8 - 10 / 5
    // = 6 ahead.
    EXPECT_NEAR(Bird().Position().z - At().z, 8 - Runner().playerSpeed / 5, 0.5f);
    EXPECT_TRUE(Bird().Get<engine::ModelRenderer>()->IsVisible());

    // The 2 seconds already run since the help began are added back, so the whole help lasts
    // between 7.7 and 12.3 seconds.
    EXPECT_NEAR(2 + UntilHelpEnds(), 10, 2.3);
    // Created after the help has ended, so it counts just the reward kinds announced from then
    // until the drop. One drop event goes with three of them.
    const test::BusCounter kinds(EventConstants::DropRewardType);
    EXPECT_NEAR(SecondsUntil([this] { return drops > 0; }), 3, 0.1);
    EXPECT_EQ(kinds.count, 3);
    EXPECT_GE(Bird().Position().y, 15);
}

// Checks after every step rather than at the end, since a crossing could last a few frames. The
// 180 steps after the help cover the bird's departure.
TEST_F(SorrikRunTest, AHelpArrivesAndLeavesWithoutCrossingTheCamera) {
    UntilHelp();
    while (multiplier > 1) {
        Step();
        ASSERT_TRUE(IsClearOfTheCamera());
    }
    for (int step = 0; step < 3 * 60; ++step) {
        Step();
        ASSERT_TRUE(IsClearOfTheCamera());
    }
}

TEST_F(SorrikRunTest, ACoinSwoopComesInAndGoesWithoutCrossingTheCamera) {
    const auto swoop = SorrikCoinCollectionController::GetInstance();
    engine::FindComponent<SorrikCoinCollectionManager>()->isActive = true;
    EventConstants::SorrikFlyBack.Broadcast();
    for (int swoops = 0; swoops < 2;) {
        // The flag is read before the step and compared after it, so a swoop is counted at the
        // moment it ends. Two ends therefore cover two arrivals and two departures.
        const bool wasActive = swoop->isSorrikCoinCollectionActive;
        Step();
        swoops += wasActive && !swoop->isSorrikCoinCollectionActive;
        ASSERT_TRUE(IsClearOfTheCamera());
        // Bounds the loop, which would otherwise run on if no swoop ever ended.
        ASSERT_LT(Time::Now(), 60);
    }
}

TEST_F(SorrikRunTest, ACarryHoldsTheHelpUntilASecondAfterIt) {
    UntilHelp();
    UserDetail::Profile().enduranceLevel = 3;
    Runner().StartRocket();
    Run(1);
    // Over his head, and a little ahead.
    EXPECT_LT(glm::distance(Bird().Position(), At() + Vec3(0, 1.5f, 0.4f)), 0.05f);
    EXPECT_NEAR(Bird().WorldScale().x, 0.4f, 0.001f);
    // The wait for the end of the help is measured from the landing. About 11 seconds are still
    // due then, no less than a help without a carry takes in full, so the flight does not use up
    // the help's time.
    RunUntil([] { return !Runner().IsFlying(); });
    EXPECT_NEAR(UntilHelpEnds(), 11, 3.2);
}

TEST_F(SorrikRunTest, ResumingDuringALongHelpStartsNoSecondOne) {
    UntilHelp();
    // The pause and resume come during the help, the moment at which a resume could wrongly
    // schedule another. The hold that follows stretches this help over the 40 seconds, long enough
    // for a second one to show up in the count.
    EventConstants::GAME_PAUSED.Broadcast(true);
    EventConstants::GAME_PAUSED.Broadcast(false);
    EventConstants::PauseSorrikAssist.Broadcast(true);
    Run(40);
    EXPECT_EQ(Schedule().SorrikAppearedCount(), 1);

    EventConstants::PauseSorrikAssist.Broadcast(false);
    UntilHelpEnds();
    // Measured from the end of the first help: 12 seconds to the next announcement and the 3
    // seconds between announcement and help.
    EXPECT_NEAR(UntilHelp(), 12 + 3, 0.4);
    // The second help has only just begun, so the one drop is that of the first.
    EXPECT_EQ(drops, 1);
}

TEST_F(SorrikRunTest, ARestartDuringACarryKeepsTheBirdAndTheNextHelpEnds) {
    UntilHelp();
    // This reference becomes empty if the object is destroyed, so the check after the restart
    // shows that the same bird survived although the runner who carried it was replaced.
    const Ref<Object> bird = Bird();
    Runner().StartRocket();
    Play("wait 1; tap pausebutton; wait 0.5; tap restartButton; wait 0.5; tap yesButton; until Playing");
    ASSERT_TRUE(bird);
    // A bird still attached to a runner would be moved, or destroyed, along with him.
    EXPECT_FALSE(bird->Parent());
    EXPECT_EQ(multiplier, 1);

    UntilHelp();
    Run(3);
    EXPECT_NEAR(bird->Position().z - At().z, 6, 1);
    // Proves that the interrupted carry left no hold on the schedule: with 3 seconds already run,
    // the new help has to end within another 10.
    EXPECT_LT(UntilHelpEnds(), 10);
    // Drops come about 3 seconds after a help ends, so at this moment any drop would stem from the
    // help that the restart cut short.
    EXPECT_EQ(drops, 0);
}

TEST_F(SorrikRunTest, ARunLostDuringAHelpPaysOneRewardAndNothingGoesOnBehindIt) {
    auto counter = std::make_unique<HelpReportCounter>();
    // Taken before the pointer is moved away. The move hands over the same object, so the
    // reference goes on reading the live count.
    const int& reports = counter->count;
    platform::Services::Provide<platform::AnalyticsService>(std::move(counter));
    UntilHelp();
    Lose();
    // The 45 seconds behind the reward screen are longer than the wait for a help, so a schedule
    // that went on running would show in the three checks below.
    Play("expect screens has SorrikReward; wait 45; expect screens lacks ResultScreen");
    EXPECT_EQ(multiplier, 1);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(Schedule().SorrikAppearedCount(), 1);

    const auto reward = ScreenFactory::Instance()->GetScreen<SorrikReward>();
    ASSERT_GT(reward->ItemCount(), 0);
    // Computed before anything is collected: the goods owned now, one gift, and the coins of the
    // lost run, which are paid in as well.
    const int expected = Goods() + reward->ItemCount() + GameController::GetInstance()->run.currentCoins;
    Play("back; until ResultScreen 0.1");
    // Leaving with "back" has already closed the gift. This further collect must add nothing, or
    // the sum would exceed the expected one by a second gift.
    reward->OnCollect();
    EXPECT_EQ(Goods(), expected);

    // Playing again announces the game over a second time.
    GameController::GetInstance()->RaiseOnGameOver();
    EXPECT_EQ(reports, 1);
}

TEST_F(SorrikRunTest, TheGiftCountsTheLostRunsCoinsAmongThePlayersOwn) {
    UntilHelp();
    UserDetail::Profile().coinCount = 57;
    GameController::GetInstance()->run.currentCoins = 820;
    Lose();
    const auto balance = engine::ui::inspect::Find("SorrikReward/coinCountText");
    ASSERT_EQ(balance.size(), 1);
    // 57 owned and 820 from the run make 877, shown before the gift is collected.
    EXPECT_EQ(balance.front()->Get<engine::ui::Text>()->GetText(), "877");

    const auto reward = ScreenFactory::Instance()->GetScreen<SorrikReward>();
    // A gift of another kind leaves the coins alone, so it counts as 0 here.
    const int gift = reward->RewardType() == SorrikReward::SorrikRewardType::Coins ? reward->ItemCount() : 0;
    Play("tap collectBtn; until ResultScreen 1");
    EXPECT_EQ(UserDetail::Profile().coinCount, 877 + gift);
}

TEST_F(SorrikRunTest, TheGiftsCountersLieClearOfAllOfTheRunsCountersThatStillShow) {
    UntilHelp();
    GameController::GetInstance()->run.currentCoins = 1207;
    Lose();
    namespace inspect = engine::ui::inspect;
    const auto box = [](const Ref<Object>& widget) { return widget->Get<engine::ui::Rect>()->ScreenBox(); };
    int counters = 0;
    for (const char* count : {"coinCountText", "featherCountText", "carpetCountText"})
        for (const Ref<Object>& text : inspect::Find(fmt::format("SorrikReward/{}", count))) {
            ++counters;
            const engine::ui::Box pill = box(text->Parent());
            for (const char* hud : {"hudScoreText", "coinsText", "pausebutton", "scoreMultiplier"})
                for (const Ref<Object>& shown : inspect::Find(fmt::format("GamePlayScreen/{}", hud)))
                    EXPECT_TRUE(pill.Intersection(box(shown)).IsEmpty()) << count << " over " << hud;
        }
    // The search returns an empty list for a name it does not find, and the loops would then check
    // nothing. The count makes sure that the three counters were really compared.
    EXPECT_EQ(counters, 3);
}

TEST_F(SorrikRunTest, WithoutAHelpOrWithoutTablesTheResultComesAtOnce) {
    Lose();
    Play("expect screens has ResultScreen");

    // Two different cases: the first record is absent, the second is present but holds default
    // values. Both must lead straight to the result, even after a help.
    for (const auto& record : {std::optional<SorrikRcData>(), std::optional(SorrikRcData())}) {
        Schedule().sorrikRcData = record;
        Play("wait 2; back; wait 1; start");
        UntilHelp();
        Lose();
        Play("expect screens has ResultScreen; expect screens lacks SorrikReward");
    }
}

TEST_F(SorrikRunTest, OnlyTheTopVipTierHasTheGoldenBird) {
    const auto isGolden = [] {
        return Bird().Get<engine::ModelRenderer>()->GetModel() == engine::LoadModel("figures/sorrik_golden");
    };
    UserDetail::Profile().is_vip_user = true;
    // Tier 3 comes first so that tier 2 has to take the golden bird away again. The loop also ends
    // with the plain bird, so the golden one after the event below is the event's doing.
    for (const int tier : {3, 2}) {
        UserDetail::Profile().vip_type = tier;
        SorrikController::GetInstance()->CheckAndSetMaterial();
        EXPECT_EQ(isGolden(), tier == 3);
    }
    SubscriptionController::onSubscribedDiamondPack.Raise();
    EXPECT_TRUE(isGolden());
}

TEST_F(SorrikRunTest, OnceStartedTheSwoopsTakeCoinsAndFollowOneAnother) {
    EventConstants::GAME_PAUSED.Broadcast(true);
    const Object& counter = UIHandler::Instance()->CoinDestination()->GetObject();
    // The number of children at rest. More than this is taken for coins on their way to the
    // counter.
    const int idleChildren = counter.ChildCount();
    bool coinFlew = false;
    const auto swoop = SorrikCoinCollectionController::GetInstance();
    engine::FindComponent<SorrikCoinCollectionManager>()->isActive = true;
    EventConstants::SorrikFlyBack.Broadcast();
    for (int round = 0; round < 5; ++round) {
        // Each pause, including the one after the starting broadcast, may last from 4.9 to 8.1
        // seconds.
        EXPECT_NEAR(SecondsUntil([&] { return swoop->isSorrikCoinCollectionActive; }), 6.5, 1.6);
        RunUntil([&] {
            // Noted at every check and kept, because the coins may have come and gone before the
            // swoop ends.
            coinFlew |= counter.ChildCount() > idleChildren;
            return !swoop->isSorrikCoinCollectionActive;
        });
    }
    EXPECT_TRUE(coinFlew);
}

TEST_F(SorrikRunTest, ThePowerUpFlightWeavesUntilItsLastPowerUpEnds) {
    Run(2);
    SorrikController& bird = *SorrikController::GetInstance();
    // Two power-ups begin and one ends, which leaves one open. The weaving must go on until the
    // second end further down.
    bird.OnPowerUpAction(true);
    bird.OnPowerUpAction(true);
    bird.OnPowerUpAction(false);
    std::set<int> lanes;
    for (int step = 0; step < 6 * 60; ++step) {
        Step();
        // Dividing by the lane distance and rounding gives the nearest lane: 0.9 of a lane to the
        // right counts as 1. The set is sorted, so it can be compared in order with the three
        // lanes.
        lanes.insert(engine::RoundToInt(Bird().Position().x / Sorrik::Right));
    }
    EXPECT_THAT(lanes, testing::ElementsAre(-1, 0, 1));
    EXPECT_NEAR(Bird().Position().y, 4.5f, 0.05f);

    bird.OnPowerUpAction(false);
    Run(2);
    const Vec3 gone = Bird().Position();
    EXPECT_GE(gone.y, 15);
    Run(3);
    // Exactly the same position 3 seconds later: once gone, the bird stands still and no longer
    // follows the runner.
    EXPECT_EQ(Bird().Position(), gone);
}

TEST_F(SorrikRunTest, ACarryKeepsTheBirdInSightAndNeverBetweenTheCameraAndTheRunner) {
    for (const bool helping : {false, true}) {
        SCOPED_TRACE(helping ? "during a help" : "from its parking");
        RunUntil([] { return !Runner().IsInitialRotation(); });
        if (helping)
            UntilHelp();
        Run(2);
        Runner().StartRocket();
        Run(0.1);
        // Held, the two are drawn as near each other as they are: what the picture shows decides.
        for (int step = 0; Runner().IsFlying(); ++step) {
            Step();
            // Samples every twentieth step, three times a second, since one sample takes four
            // captures. The flight is asked for again because the step just made may have ended
            // it.
            if (step % 20 == 0 && Runner().IsFlying()) {
                // A tail feather over his headdress at most, and all of the bird in sight.
                const auto [runnerHidden, birdHidden] = SharesHidden();
                ASSERT_LT(runnerHidden, 0.12) << "at " << Time::Now();
                ASSERT_LT(birdHidden, 0.1) << "at " << Time::Now();
            }
        }
        // After the landing the bird leaves his side, so the test by depth is meaningful again and
        // is made on every step for 3 seconds.
        for (int step = 0; step < 3 * 60; ++step) {
            Step();
            ASSERT_TRUE(IsClearOfTheCamera());
        }
    }
}

} // namespace
} // namespace game
