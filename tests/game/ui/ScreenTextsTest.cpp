/*
 * Reads the words that a player sees in English and Arabic and compares them with the forms that
 * each language asks for. One test changes the language on an open screen, one asks the Localizer
 * for counts directly, and one opens the gift screen until each kind of gift has come up. Expected
 * Arabic words pass through the same shaping as the game's, or lose the direction marks, before
 * they are compared.
 */
#include "engine/text/RichText.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/companion/assist/SorrikRcData.h"
#include "game/companion/assist/SorrikReward.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Localizer.h"

#include <map>
#include <set>

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What a returning player reads on a screen, in one language.
class ScreenTextsTest : public test::GameTest {
protected:
    // Runs before the body of each test, so the scripts can begin with a tap.
    ScreenTextsTest() { LaunchAsReturningPlayer(); }
    static std::vector<std::string> Texts() { return engine::ui::inspect::VisibleTexts(); }
};

TEST_F(ScreenTextsTest, TheSettingsNameTheVersionInTheirLanguageAndFollowItsChange) {
    Play("tap settingButton; until SettingScreen; wait 0.5");
    // Only the beginning of the number is compared, so a later 1.x keeps the test valid.
    EXPECT_THAT(Texts(), Contains(HasSubstr("Version: 1.")));
    // The screen stays open during the change. Its text must be replaced, so the English word has
    // to be gone as well.
    Play("tap arabicToggle; wait 1");
    EXPECT_THAT(Texts(), Contains(HasSubstr("الإصدار: 1.")));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Version"))));
}

TEST_F(ScreenTextsTest, CountsTakeTheFormThatTheirLanguageGivesThem) {
    // The counts lie where the Arabic form changes: 1 and 2 are words without a number, 3 to 10
    // take the plural, 11 to 99 a singular with another ending, and 100 the plain singular. After
    // that the last two digits decide, so 103 goes like 3.
    const struct {
        const char* key;
        long long count;
        const char *english, *arabic;
    } cases[] = {
        {"CARPET", 1, "1 Carpet", "بساط واحد"},     {"CARPET", 2, "2 Carpets", "بساطان"},
        {"CARPET", 3, "3 Carpets", "3 بُسُط"},        {"CARPET", 10, "10 Carpets", "10 بُسُط"},
        {"CARPET", 11, "11 Carpets", "11 بساطًا"},   {"CARPET", 99, "99 Carpets", "99 بساطًا"},
        {"CARPET", 100, "100 Carpets", "100 بساط"}, {"CARPET", 103, "103 Carpets", "103 بُسُط"},
        {"COINS", 1, "1 Coin", "عملة واحدة"},       {"COINS", 250, "250 Coins", "250 عملةً"},
        {"FEATHERS", 12, "12 Feathers", "12 ريشةً"}, {"HEADSTART", 2, "2 Head Starts", "انطلاقتان"},
        {"OFFER_DAYS_LEFT", 3, "3 days", "3 أيام"}, {"OFFER_DAYS_LEFT", 1, "1 day", "يوم واحد"},
    };
    for (const char* language : {"english", "arabic"}) {
        Play(fmt::format("language {}", language));
        // Count returns shaped text, so the expected words are shaped too, or the Arabic ones
        // could not match.
        for (const auto& [key, count, english, arabic] : cases)
            EXPECT_EQ(Localizer::Count(key, count), Localizer::Shape(Localizer::IsArabic() ? arabic : english))
                << key << ' ' << count;
    }
}

TEST_F(ScreenTextsTest, SorriksGiftOfOneSaysOneThingAndOfTwoTheDual) {
    using Kind = SorrikReward::SorrikRewardType;
    // The two words are for one and for two, so a count is looked up at count - 1.
    const std::map<Kind, std::array<const char*, 2>> arabic{{Kind::Coins, {"عملة واحدة", "عملتان"}},
                                                            {Kind::HeadStart, {"انطلاقة واحدة", "انطلاقتان"}},
                                                            {Kind::Feathers, {"ريشة واحدة", "ريشتان"}},
                                                            {Kind::Carpet, {"بساط واحد", "بساطان"}}};
    Play("language arabic");
    for (const int count : {1, 2}) {
        // Each kind gets a single entry with the value under test and a probability of 100. The
        // amount is then fixed, and the kind alone is left to the draw.
        SorrikRcData tables;
        for (auto* table : {&tables.sorrikReward.coins, &tables.sorrikReward.headStart, &tables.sorrikReward.feathers,
                            &tables.sorrikReward.carpets})
            *table = {RewardInfo{.value = count, .probability = 100}};
        std::set<Kind> seen;
        // The kind comes at random, so the screen is opened until all four were seen, at most 40
        // times. With four equally likely kinds, one would be missing after 40 draws about once in
        // 25,000 rounds.
        for (int draw = 0; draw < 40 && seen.size() < arabic.size(); ++draw) {
            const auto gift = ScreenFactory::Instance()->Activate<SorrikReward>();
            gift->Initialize(Action::Unowned([] {}), tables);
            seen.insert(gift->RewardType());
            const auto shown = engine::ui::inspect::Find("SorrikReward/rewardCount");
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(engine::text::WithoutDirectionMarks(shown.front()->Get<engine::ui::Text>()->GetText()),
                      arabic.at(gift->RewardType()).at(count - 1));
            // Closed and given time before the next draw, so that the search finds one count and
            // not that of the gift before.
            ScreenFactory::Instance()->Deactivate<SorrikReward>();
            Play("wait 0.1");
        }
        EXPECT_EQ(seen.size(), arabic.size());
    }
}

} // namespace
} // namespace game
