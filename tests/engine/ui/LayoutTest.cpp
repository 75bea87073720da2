/*
 * Checks where widgets stand after layout: anchors, margins and notch, rows and columns, text that
 * grows or shrinks, and labels that follow the language. Tests build widgets from markup, change
 * the screen, the tree or the translator, and read whole pixels through Place, which lays out
 * anew. SetTranslator also switches the reading direction, so it both mirrors rows and changes the
 * words.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/UiTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using UiLayout = UiTest;

// The lambda keeps its own copy of the word, so it can outlive this call. A key other than HELLO
// yields no value, which makes loading such a label throw.
Translator Dictionary(std::string hello) {
    return [hello](std::string_view key) { return key == "HELLO" ? std::optional(hello) : std::nullopt; };
}

TEST_F(UiLayout, AnchorsFollowTheScreenAndItsNotch) {
    Show(R"(<Panel id="bar" anchor="top-stretch" height="100" margin="20 0" safeArea="true"/>
            <Panel id="corner" anchor="bottom-right" size="200 80" margin="10" y="5"/>)");
    // Margins of 20 leave 1080 - 40 = 1040 in width. The corner panel stands at 1080 - 200 - 10 =
    // 870 and at 10 + 5 = 15.
    EXPECT_THAT(Place("bar"), ElementsAre(20, 1820, 1040, 100));
    EXPECT_THAT(Place("corner"), ElementsAre(870, 15, 200, 80));

    // The height is half the reference, and so is the scale, although the width shrinks less. With
    // the notch of 30 the bar's bottom is at 960 - 30 - 50 = 880.
    Screen::SetSize({720, 960});
    Screen::SetSafeInsets({0, 0, 0, 30});
    EXPECT_THAT(Place("bar"), ElementsAre(10, 880, 700, 50));
    EXPECT_EQ(Get<Rect>("corner").AnchoredPosition(), Vec2(0, 5));

    Screen::SetSize({992, 1974});
    // The width is about 0.919 and the height about 1.028 of the reference. Weighted one to three
    // they give a scale of about 1, so the canvas stays about 992 wide.
    canvas->Get<Canvas>()->SetMatch(0.75f);
    EXPECT_NEAR(canvas->Get<Rect>()->Size().x, 992, 2);
}

TEST_F(UiLayout, RowsShareSpaceFollowTheirChildrenAndTurnRound) {
    Show(R"(<Row id="row" anchor="bottom-left" width="1000" gap="10" padding="20 0 0 0">
              <Panel id="a" size="100 50"/><Panel id="b" height="30"/><Panel id="c" height="10" grow="3"/>
            </Row>)");
    EXPECT_THAT(Place("a"), ElementsAre(20, 0, 100, 50));
    // Padding, two gaps and the fixed panel leave 1000 - 20 - 20 - 100 = 860, shared one to three,
    // so this panel gets 215. It is centred in the row's height of 50.
    EXPECT_THAT(Place("b"), ElementsAre(130, 10, 215, 30));

    Named("a").SetSiblingIndex(2);
    EXPECT_THAT(Place("a"), ElementsAre(900, 0, 100, 50));

    SetTranslator({}, true);
    // In the other direction the last child stands at the left edge, and the padding has changed
    // sides as well.
    EXPECT_THAT(Place("a"), ElementsAre(0, 0, 100, 50));

    Named("a").SetActive(false);
    // An inactive child no longer counts, so the row falls to the height of its tallest remaining
    // one.
    EXPECT_THAT(Place("row"), ElementsAre(0, 0, 1000, 30));
}

TEST_F(UiLayout, AColumnGrowsWithItsTextAndATightLabelShrinks) {
    Show(R"(<Column id="dialog" width="400"><Text id="body" text="short"/></Column>
            <Text id="tight" anchor="top" size="200 60" text="two words"/>)");
    const int oneLine = Place("dialog")[3];
    Get<Text>("body").SetText("a text that needs several lines of a narrow dialog");
    // Place rounds to whole pixels, hence the allowance of 1.
    EXPECT_GE(Place("dialog")[3], 3 * oneLine - 1);
    EXPECT_THAT(inspect::OverflowingTexts(*canvas), testing::IsEmpty());

    const std::string tooLong = "far too many words for so small a box to hold at any size that can be read";
    Get<Text>("tight").SetText(tooLong);
    EXPECT_THAT(inspect::OverflowingTexts(*canvas), ElementsAre(tooLong));
}

TEST_F(UiLayout, KeyedLabelsFollowTheLanguageUntilCodeWritesThem) {
    SetTranslator(Dictionary("Hello"), false);
    Show(R"(<Text id="a" key="HELLO"/><Text id="b" key="HELLO"/><Text id="c" key="HELLO" active="false"/>)");
    Get<Text>("b").SetText("<b>mine</b>");
    SetTranslator(Dictionary("مرحبا"), true);
    // This label was inactive when the language changed and must still show the new word once it
    // is active.
    Named("c").SetActive(true);
    EXPECT_THAT(inspect::VisibleTexts(), ElementsAre("مرحبا", "mine", "مرحبا"));

    EXPECT_THROW(Show(R"(<Text key="NO_SUCH_KEY"/>)"), AssetError);
    EXPECT_THROW(Show(R"(<Image sprite="no_such_sprite"/>)"), AssetError);
}

} // namespace
} // namespace engine::ui
