/*
 * Drives widgets with simulated fingers and checks who takes a touch, what a drag does and what
 * the inspection functions report. Tests build widgets from markup, then call Tap or Drag, which
 * advance time as they go, and compare click counts, scroll positions or values. Inspection is
 * checked beside real touches, because both have to agree on what can be reached. A canvas unit is
 * a pixel here, and widgets without an anchor stand around the middle, (540, 960).
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiTest.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTouch : public UiTest {
protected:
    void CountClicks(std::string_view id) {
        Get<Button>(id).onClick.Add(Action::Unowned([this] { ++clicks; }));
    }

    int clicks = 0;
};

TEST_F(UiTouch, WhatLiesLaterInTheTreeTakesTheTouch) {
    Show(R"(<Canvas id="layer"><Button id="play" size="300" text="Play"/></Canvas>
            <Screen id="cover" alpha="1"/><Image color="red"/>)");
    CountClicks("play");
    // The cases run in order on the same widgets, each building on the changes before it. Thus the
    // cover stays active from the second case on and stops taking touches only because the third
    // scales it to zero.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, true},
        {[&] { Named("cover").SetActive(true); }, false},
        {[&] { Named("cover").SetLocalScale(Vec3(0)); }, true},
        {[&] { Get<Button>("play").SetInteractable(false); }, false},
        {[&] { Get<Button>("play").SetInteractable(true); }, true},
        {[&] { Get<Canvas>("layer").SetEnabled(false); }, false},
        {[&] { Get<Canvas>("layer").SetEnabled(true); }, true},
        {[&] { Get<Button>("play").SetEnabled(false); }, false},
    };
    for (const auto& [change, works] : cases) {
        change();
        Tap("play");
        // The count is reset as it is read, so each case starts from 0, and `works` compares as 1
        // or 0.
        EXPECT_EQ(std::exchange(clicks, 0), works);
        EXPECT_EQ(inspect::Tappable().size(), works);
    }
}

TEST_F(UiTouch, AButtonFiresOnlyWhenReleasedOnItAndMayDestroyItself) {
    Show(R"(<Button id="once" size="300"/>)");
    CountClicks("once");
    Get<Button>("once").onClick.Add(Action::Unowned([this] { Named("once").Destroy(); }));
    // The button spans 390 to 690 across and 810 to 1110 up. The first drag leaves it before
    // release and the second begins outside, so neither counts.
    Drag({540, 960}, {540, 100});
    Drag({540, 100}, {540, 960});
    EXPECT_EQ(clicks, 0);
    Drag({540, 960}, {600, 1000});
    // The button destroyed itself in its own click handler during the drag before, so this one
    // finds nothing to press.
    Drag({540, 960}, {600, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouch, AnOpaqueScreenHidesWhatIsBelowOnlyWhileItCoversAll) {
    Show(R"(<Text text="below"/><Screen id="menu" active="true" opaque="true" alpha="1"><Text text="menu"/></Screen>)");
    EXPECT_THAT(inspect::VisibleTexts(), ElementsAre("menu"));
    // Once the screen is half transparent, the text below shows through and has to be listed
    // again.
    Get<Group>("menu").SetAlpha(0.5f);
    EXPECT_THAT(inspect::VisibleTexts(), ElementsAre("below", "menu"));
}

TEST_F(UiTouch, InspectionFindsCoveredAndStrayControlsAlsoUnderATutorial) {
    Show(
        R"(<Button id="covered" size="200"/><Button id="stray" size="200" x="700"/><Button id="fine" size="200" y="400"/>
            <Panel size="300" color="red"/><Screen active="true"><Button id="next" size="200"/></Screen>)");
    // The covered button lies under the panel, and the stray one begins at x 1140, beyond the
    // screen's 1080. The fine one lies only under the tutorial's screen, which does not count as
    // an obstacle.
    EXPECT_THAT(inspect::UnreachableControls(*canvas), ElementsAre("stray", "covered"));
}

TEST_F(UiTouch, InspectionFindsControlsTooSmallForAFinger) {
    Show(R"(<Button id="wide" size="140" color="red"/><Button id="thin" size="300 100" color="red" y="400"/>
            <Button id="widened" size="100" touchMargin="20" color="red" y="-400"/>)");
    // The thin button fails by its height alone. The widened one passes because its margin of 20
    // on both sides makes 100 into 140.
    EXPECT_THAT(inspect::SmallControls(*canvas, 130), ElementsAre("thin 300x100"));
}

TEST_F(UiTouch, ExclusiveTogglesNotifyOnChangeOnly) {
    Show(R"(<Row exclusive="true"><Toggle id="a" size="200" on="true"/><Toggle id="b" size="200"/></Row>)");
    std::vector<std::string> heard;
    for (const char* id : {"a", "b"})
        Get<Toggle>(id).onValueChanged.Add(
            Callback<bool>::Unowned([&heard, id](bool on) { heard.push_back(fmt::format("{} {}", id, on)); }));
    // The toggle is already on, so nothing is heard.
    Get<Toggle>("a").SetOn(true);
    Tap("b");
    // In an exclusive row a tap on the toggle that is on leaves it on, so only the tap before is
    // heard, with the old toggle going off first.
    Tap("b");
    EXPECT_THAT(heard, ElementsAre("a false", "b true"));
}

TEST_F(UiTouch, AListScrollsInsteadOfClickingAndSpringsBack) {
    Show(R"(<Scroll id="list" size="600 1000" gap="0">
              <Repeat count="10"><Button id="row${i}" size="600 200"/></Repeat>
            </Scroll>)");
    Scroll& list = Get<Scroll>("list");
    CountClicks("row2");
    // Position 1 is the top and 0 the bottom. Ten rows of 200 in a view of 1000 leave 1000 units
    // to scroll, and row 6 begins 1200 down, out of view.
    EXPECT_EQ(list.VerticalPosition(), 1);
    EXPECT_FALSE(inspect::TapPoint("row6"));

    // The drag starts on row 2 and moves by 500, half of the way. Resting for 20 steps before
    // release keeps the list from gliding on.
    Drag({540, 960}, {540, 1460}, 10, 20);
    Run(1);
    EXPECT_NEAR(list.VerticalPosition(), 0.5f, 0.01f);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(inspect::TapPoint("row6"));

    // Here the finger lets go while moving, so the list glides on from 0.8 of the way and must
    // come to rest exactly at its end.
    Drag({540, 600}, {540, 900}, 4);
    Run(3);
    EXPECT_EQ(list.VerticalPosition(), 0);

    Named("row0").Destroy();
    list.SetVerticalPosition(0);
    // With one row gone the end has moved, and the last row's bottom still has to meet the view's,
    // at 960 - 500 = 460.
    EXPECT_EQ(Place("row9")[1], 460);
}

TEST_F(UiTouch, AListOpensAtTheTopOfARowAsFarAsItGoes) {
    Show(R"(<Scroll id="list" size="600 1000" gap="0">
              <Repeat count="10"><Button id="row${i}" size="600 200"/></Repeat>
            </Scroll>)");
    Scroll& list = Get<Scroll>("list");
    list.ScrollToStart(Get<Rect>("row3"));
    // Row 3 begins 600 down, and 1 - 600 / 1000 is 0.4. Row 8 begins at 1600, past the end of the
    // way, so the list stops at 0.
    EXPECT_NEAR(list.VerticalPosition(), 0.4f, 0.001f);
    list.ScrollToStart(Get<Rect>("row8"));
    EXPECT_EQ(list.VerticalPosition(), 0);
    list.ScrollToStart(Get<Rect>("row0"));
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(UiTouch, AListShowsTheRowsInItsViewAsSoonAsItIsScrolled) {
    Show(R"(<Scroll id="list" size="600 1000" gap="0">
              <Repeat count="10"><Button id="row${i}" size="600 200"/></Repeat>
            </Scroll>)");
    Scroll& list = Get<Scroll>("list");
    // No step passes between setting a position and asking, so the answer must not wait for the
    // next frame.
    const auto shown = [&] {
        std::vector<int> rows;
        for (int row = 0; row < 10; ++row)
            if (list.Shows(Get<Rect>(fmt::format("row{}", row))))
                rows.push_back(row);
        return rows;
    };
    list.SetVerticalPosition(1);
    EXPECT_EQ(shown(), std::vector({0, 1, 2, 3, 4}));
    list.SetVerticalPosition(0.5f);
    // The view covers 500 to 1500, so rows 2 and 7 are half in it and count. At either end a row
    // that merely touches the view's edge does not.
    EXPECT_EQ(shown(), std::vector({2, 3, 4, 5, 6, 7}));
    list.SetVerticalPosition(0);
    EXPECT_EQ(shown(), std::vector({5, 6, 7, 8, 9}));
}

TEST_F(UiTouch, PagesTakeSidewaysDragsFromTheListsOnThem) {
    Show(R"(<Pages id="pages">
              <Repeat count="3"><Scroll id="page${i}"><Panel height="4000"/></Scroll></Repeat>
            </Pages>)");
    Pages& pages = Get<Pages>("pages");
    // This drag goes mostly upwards and belongs to the list. The next one goes sideways but is
    // short and rests before release, so the page springs back.
    Drag({540, 600}, {560, 1200});
    Drag({600, 960}, {500, 960}, 10, 20);
    EXPECT_EQ(pages.Current(), 0);
    EXPECT_LT(Get<Scroll>("page0").VerticalPosition(), 1);

    // Twice the distance, let go while moving, is enough to turn the page.
    Drag({600, 960}, {400, 960}, 4);
    Run(1);
    EXPECT_EQ(pages.Current(), 1);
    EXPECT_THAT(Place("page1"), ElementsAre(0, 0, 1080, 1920));
}

TEST_F(UiTouch, SliderFieldAndDropdownTakeValues) {
    Show(R"(<Column width="1000" gap="100">
              <Slider id="slider" max="10" wholeNumbers="true"/>
              <TextField id="field" numeric="true"/>
              <Dropdown id="menu" options="one two"/>
            </Column>)");
    const Vec2 middle = inspect::Centre(Named("slider"));
    // The middle stands for 5, and 310 units of a slider about 1000 wide add about 3 of its 10,
    // rounded to a whole 8.
    Drag(middle, middle + Vec2(310, 0));
    EXPECT_EQ(Get<Slider>("slider").Value(), 8);

    Tap("field");
    // A numeric field drops the letter and keeps 42. Opening the menu afterwards also ends the
    // editing.
    Input::FeedText("4x2");
    Step();
    Tap("menu");
    EXPECT_EQ(Get<TextField>("field").GetText(), "42");
    EXPECT_FALSE(Get<TextField>("field").IsEditing());

    Tap("two");
    // Values count from 0, so the second option is 1. The open list goes away with the choice.
    EXPECT_EQ(Get<Dropdown>("menu").Value(), 1);
    EXPECT_THAT(inspect::Find("two"), IsEmpty());
}

} // namespace
} // namespace engine::ui
