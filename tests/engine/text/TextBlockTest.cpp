/*
 * Checks how text becomes placed glyphs: the screen order of mixed Arabic and Latin, wrapping, the
 * joining of letters and the reading of style tags. The order tests turn a block's glyphs back
 * into a string with OnScreen and compare it with one whose Arabic words went through Reversed,
 * because their first letter stands rightmost. The last test looks at RichText alone and places no
 * glyphs.
 */
#include "engine/text/TextBlock.h"
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

/// The characters as they stand on the screen from left to right, with "|" between lines.
std::string OnScreen(const TextBlock& block) {
    std::u32string order;
    std::optional<float> lastY;
    for (const TextBlock::PlacedGlyph& glyph : block.Place(0)) {
        // Since y grows upwards, a drop of more than 1 starts a new line, while smaller shifts
        // stay on the same one.
        if (lastY && *lastY - glyph.position.y > 1)
            order += '|';
        // Neighbouring glyphs of the same character count once, so an expected string cannot hold
        // a doubled letter.
        if (!order.ends_with(glyph.character))
            order += glyph.character;
        lastY = glyph.position.y;
    }
    return WithoutDirectionMarks(Encode(order));
}

std::string Reversed(std::string_view word) {
    std::u32string characters = Decode(word);
    std::ranges::reverse(characters);
    return Encode(characters);
}

const std::string RUN = "ركض", JUMP = "قفز";

TEST(TextBlock, OrdersArabicWithDigitsAndLatin) {
    const std::pair<std::string, std::string> cases[] = {
        {"Run 12", "Run 12"},
        {RUN + " 12 " + JUMP, Reversed(JUMP) + " 12 " + Reversed(RUN)},
        {"Go " + RUN + " " + JUMP, "Go " + Reversed(JUMP) + " " + Reversed(RUN)},
        {RUN + " VIP!", "!VIP " + Reversed(RUN)},
        // Isolated pieces stay in the order in which they were joined.
        {IsolateLines(RUN) + " 1:30 " + IsolateLines(JUMP), Reversed(RUN) + " 1:30 " + Reversed(JUMP)},
        {IsolateLines(RUN + ".\nGo."), "." + Reversed(RUN) + "|Go."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(OnScreen(TextBlock(text, {})), expected);
}

TEST(TextBlock, WrapsArabicFromItsFirstWord) {
    TextBlock block(IsolateLines(RUN + " " + JUMP), {});
    // At 0.8 of its own width the text no longer fits on one line, and the word that is read first
    // has to end up on the upper one.
    block.Wrap(block.Size().x * 0.8f);
    EXPECT_EQ(OnScreen(block), Reversed(RUN) + "|" + Reversed(JUMP));
}

TEST(TextBlock, JoinsLettersAcrossAChangeOfColour) {
    const auto glyphsOf = [](std::string_view text) {
        std::vector<std::uint32_t> indices;
        for (const auto& glyph : TextBlock(text, {}).Place(0))
            indices.push_back(glyph.index);
        return indices;
    };
    EXPECT_EQ(glyphsOf("م<color=red>ع</color>ك"), glyphsOf("معك"));
    // Between two others the letter has a different glyph than alone, so the equality above cannot
    // be met by letters left unjoined.
    EXPECT_NE(glyphsOf("معك").at(1), glyphsOf("ع").at(0));
}

TEST(RichText, ReadsTagsInAnyCaseAndKeepsWhatIsNoTag) {
    // Size 20 over a base of 10 gives the scale 2 expected below, and the invalid byte \xff
    // becomes U+FFFD.
    const RichText text("<COLOR=#ff0000>a<B><size=20>b</size></b></Color>c<x>1<2</color>\xff", {.fontSize = 10});
    EXPECT_EQ(Encode(text.characters), "abc<x>1<2\uFFFD");
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(text.styles.at(text.styleOf.at(0)), (Style{red}));
    EXPECT_EQ(text.styles.at(text.styleOf.at(1)), (Style{red, 2, true}));
    EXPECT_EQ(text.styles.at(text.styleOf.at(2)), Style());
}

} // namespace
} // namespace engine::text
