/*
 * Walks a returning player through screens in every look of EVERY_LOOK and measures where things
 * stand, so that overlaps and wrong directions fail as numbers. The Play scripts move the game,
 * inspect::Find picks objects by their path, and their boxes are then compared. The waits in the
 * scripts let a screen settle first, since a box measured during a motion would tell nothing
 * lasting.
 */
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/LooksTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"

namespace game {
namespace {

namespace inspect = engine::ui::inspect;
using engine::ui::Box;

/// A returning player's screens in a language at a size.
class ScreenLooksTest : public test::LooksTest<> {};

TEST_P(ScreenLooksTest, TheSorriksFeedBadgeLeavesTheButtonsWordAndBowlClearWhateverTheFeathers) {
    Play("tap profileButton; until ProfileScreen; tap sorrikBtn; wait 1");
    // The values lie around the limit and at the lengths: 99 is the last one written out, 100 the
    // first to become "99+", and 1234567890 is a long number that still fits an int.
    for (const int feathers : {1, 99, 100, 12345, 1234567890}) {
        SCOPED_TRACE(feathers);
        Play(fmt::format("set profile.feathers {}; tap sorrikBtn; wait 0.5", feathers));
        const auto badge = inspect::Find("feedPetBtn/petFoodCountTxt");
        ASSERT_EQ(badge.size(), 1);
        EXPECT_EQ(badge.front()->Get<engine::ui::Text>()->GetText(), feathers > 99 ? "99+" : std::to_string(feathers));
        // The badge is the panel around the number, not the text alone. It is left out of the
        // parts below, as it would overlap itself.
        const Ref<Object> badgePanel = badge.front()->Parent();
        const Box badgeBox = BoxOf(*badgePanel);
        const auto button = inspect::Find("feedPetBtn");
        ASSERT_EQ(button.size(), 1);
        int parts = 0;
        for (const Object* part : button.front()->Children())
            if (part->IsActive() && part != badgePanel.Get()) {
                ++parts;
                EXPECT_FALSE(Overlap(BoxOf(*part), badgeBox)) << part->Name() << " lies under the badge";
            }
        // Without this count the loop would also pass if the button had no active part to compare.
        EXPECT_EQ(parts, 2) << "the bowl and the word";
    }
}

TEST_P(ScreenLooksTest, TheStoresVipBannerAndTheVipScreenRunTheTiersOneWayAndTheFirstComesFirstInTheLanguage) {
    const bool arabic = GetParam().language == std::string_view("arabic");
    // Left to right in English and right to left in Arabic.
    const auto runsForward = [&](const std::vector<Box>& tiers) {
        // Arabic positions change their sign, so both languages need rising values: tiers at 900,
        // 540 and 180 become -900, -540 and -180, which are in order.
        std::vector<float> middles;
        for (const Box& tier : tiers)
            middles.push_back(arabic ? -tier.Centre().x : tier.Centre().x);
        // The size is checked first, as front() and back() need an element. Sorted alone would
        // accept three tiers at the same place, so the first must also lie before the last.
        return tiers.size() == 3 && std::ranges::is_sorted(middles) && middles.front() < middles.back();
    };
    Play("open StoreScreen; wait 1");
    const auto banner = inspect::Find("nonVIPObject");
    ASSERT_EQ(banner.size(), 1);
    std::vector<Box> bannerTiers;
    for (const Object* tier : banner.front()->Children())
        bannerTiers.push_back(BoxOf(*tier));
    EXPECT_TRUE(runsForward(bannerTiers)) << "the store's banner";

    Play("tap vipPanelBtn; until Example01Scene; wait 1");
    // Filled in the order of the tiers, not by position, so that the check compares that order
    // with the places on the screen.
    std::vector<Box> tabs, cards;
    for (const char* tier : {"gold", "platinum", "diamond"})
        tabs.push_back(BoxOf(fmt::format("{}Btn", tier)));
    EXPECT_TRUE(runsForward(tabs)) << "the tabs";
    for (const Ref<Object>& card : inspect::Find("cards/VipCard"))
        cards.push_back(BoxOf(*card));
    EXPECT_TRUE(runsForward(cards)) << "the cards";

    // The next tier comes in from where its tab is.
    const auto shown = [] { return inspect::Find("platinumBtn/tierMarks").size() == 1; };
    // The marks are found under the platinum button only while its tier is the one shown, so they
    // tell whether the swipe changed it.
    EXPECT_FALSE(shown());
    // In Arabic the next card waits on the left, so the finger has to move right to pull it in.
    Play(arabic ? "swipe right; wait 1" : "swipe left; wait 1");
    EXPECT_TRUE(shown());
    const auto nowCards = inspect::Find("cards/VipCard");
    ASSERT_EQ(nowCards.size(), 3);
    // The middle of the card decides, so its edges may reach beyond the view.
    EXPECT_TRUE(BoxOf("cards").Contains(BoxOf(*nowCards[1]).Centre())) << "the platinum card is not in view";
}

TEST_P(ScreenLooksTest, TheBirdsLessonOpensOverTheStreetAloneAndTheRunBringsItsCountersBack) {
    Play("set profile.feathers 5; tap sorrikFeedBtn; until SorrikFeedScreen; wait 0.5; tap petFeedButton; wait 3");
    // One feather of the 5 is gone, which proves that the bird was fed before the lesson is tried.
    Play("expect profile.feathers == 4; tap closeBtn; wait 0.5");
    // Each way in, with the lesson not yet seen.
    const std::pair<const char*, const char*> ways[] = {
        {"from home", "set profile.coinCollectTutorialPlayed 0; tap TaptoPlayButton"},
        {"after a restart",
         "start; auto 5; tap pausebutton; until PauseScreen; set profile.coinCollectTutorialPlayed 0; "
         "tap restartButton; wait 0.5; tap yesButton"}};
    // The first pass uses the lesson up. The second way therefore sets the mark back to 0 itself,
    // and does so at the pause, so that the restart brings the lesson and not the start before it.
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        Play(way);
        Play("until SorrikCoinCollectTutorial 3; wait 1");
        const auto lesson = inspect::Find("SorrikCoinCollectTutorial");
        ASSERT_EQ(lesson.size(), 1);
        // Gathers all texts below the lesson. Each visible text must be among them, while a lesson
        // text that is not visible does no harm.
        std::vector<std::string> lessons;
        for (const Ref<engine::ui::Text>& text : lesson.front()->GetAllInChildren<engine::ui::Text>())
            lessons.push_back(text->PlainText());
        // Nothing but the lesson's own words: not home's counters and buttons, nor the run's "0" and "0".
        for (const std::string& text : inspect::VisibleTexts())
            EXPECT_THAT(lessons, testing::Contains(text)) << "behind the shade";
        // The lesson has to give way to a run that goes on: the pause button takes taps again, the
        // counters have a size, and home is gone.
        Play("tap closeButton; until Playing 5; wait 5; expect tappable has pausebutton");
        EXPECT_FALSE(BoxOf("GamePlayScreen").IsEmpty()) << "the run shows its counters";
        EXPECT_TRUE(inspect::Find("MainMenuScreen").empty());
    }
}

// The printed form of a look becomes the end of the test's name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, ScreenLooksTest, testing::ValuesIn(test::EVERY_LOOK), testing::PrintToStringParamName());

} // namespace
} // namespace game
