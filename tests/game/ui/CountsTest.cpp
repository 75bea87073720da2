/*
 * The language files are searched for counts with separated thousands, and a screen is then opened
 * in each language to see that counts filled in by the game are written the same way.
 */
#include "game/GameTest.h"

#include "engine/storage/Json.h"

#include <regex>

namespace game {
namespace {

TEST(LanguageFiles, WriteTheirCountsAsTheGameDoes) {
    // A comma, or the Arabic thousands separator, between a digit and three more.
    const std::regex setApart("\\d(,|\xd9\xac)\\d{3}(\\D|$)");
    for (const char* language : {"english", "arabic"}) {
        const engine::Json texts = engine::LoadJsonAsset(fmt::format("Languages/{}.json", language));
        // A value that is not text counts as empty and so passes.
        for (const auto& [key, text] : texts.Members())
            EXPECT_FALSE(std::regex_search(text.AsText().value_or(""), setApart)) << language << ' ' << key;
    }
}

class WrittenCountsTest : public test::GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(WrittenCountsTest, ACountFilledInByTheGameIsWrittenAsTheLanguageFileWritesItsOwn) {
    Play(fmt::format("veteran; language {}; tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 0.5",
                     GetParam()));
    // Four or more digits are needed to tell the styles apart: 10000 would read 10,000 if the game
    // separated thousands.
    Play("expect texts contains 10000 ; expect texts contains 0/10000");
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, WrittenCountsTest, testing::Values("english", "arabic"));

} // namespace
} // namespace game
