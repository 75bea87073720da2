/*
 * Draws scenes into an offscreen window and checks single pixels, draw calls and triangles. The
 * fixture mounts the showcase data and loads a street scene, over which the tests put their
 * widgets. ColorAt captures the window anew at each call, so a change made to a widget shows in
 * the next reading.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Window.h"
#include "engine/ui/UiTest.h"

namespace engine::ui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class UiDrawing : public UiTest {
protected:
    UiDrawing() {
        // This is half the canvas's reference size, so two canvas units make a pixel: a widget of
        // size 400 covers 200 pixels.
        Screen::SetSize({540, 960});
        Assets::Mount(test::TestData("data/showcase"));
        LoadScene("street");
    }

    /// At a point counted from the lower left.
    std::array<int, 3> ColorAt(int x, int y) {
        const Bitmap picture = window.Capture();
        // The bitmap counts its rows from the top, so y is turned over.
        const auto pixel = picture.At(x, picture.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // As a member it is built before the constructor's body runs, so it exists when the scene is
    // loaded.
    Window window{{.offscreen = true}};
};

TEST_F(UiDrawing, TheShowcaseFitsWorksAndTakesFewDrawCalls) {
    Run(0.5f);
    const int streetCalls = window.Draw().drawCalls;
    // Tap looks its id up under `canvas`, so the dialog's root has to be stored there first.
    canvas = LoadScene("dialog");
    Tap("play");
    EXPECT_THAT(inspect::VisibleTexts(), Contains("Thanks! شكرًا"));
    EXPECT_THAT(inspect::OverflowingTexts(*canvas), IsEmpty());
    EXPECT_THAT(inspect::UnreachableControls(*canvas), IsEmpty());
    // The limit is set against the street's own count, so only what the dialog adds is measured.
    EXPECT_LE(window.Draw().drawCalls, streetCalls + 4);
    window.Capture().SavePng(ExecutableFolder() / "showcase.png");
}

TEST_F(UiDrawing, FillsClipsAndFadesOverAnOpaqueScreenThatSkipsTheScene) {
    Show(R"(<Screen active="true" opaque="true" color="#000000">
              <Panel anchor="bottom-left" size="400" clip="true" alpha="0.5"><Image color="#ff0000" size="800"/></Panel>
              <Image color="#00ff00" anchor="top-left" size="400" fill="0.25" fillMethod="radial"/>
            </Screen>)");
    // The panel ends at pixel 200, which clips the larger image between x 190 and 210. Half of red
    // 255 over black gives 128.
    EXPECT_THAT(ColorAt(190, 100), ElementsAre(128, 0, 0));
    EXPECT_THAT(ColorAt(210, 100), ElementsAre(0, 0, 0));
    // The green image covers x 0 to 200 and y 760 to 960 around its centre (100, 860). A quarter
    // of the radial fill reaches the upper right part, so the point just below the centre's height
    // stays black.
    EXPECT_THAT(ColorAt(190, 950), ElementsAre(0, 255, 0));
    EXPECT_THAT(ColorAt(190, 850), ElementsAre(0, 0, 0));
    // So small a number leaves no room for the street, which the opaque screen must keep from
    // being drawn.
    EXPECT_LT(window.Draw().triangles, 10);
}

TEST_F(UiDrawing, AButtonWithoutAPlateShowsOnItsIconThatItCannotBePressed) {
    // The card is such a button too, and the live button on it keeps its own look.
    Show(R"(<Screen active="true" opaque="true" color="#000000">
              <Button id="tile" anchor="bottom-left" size="200" icon="home" iconSize="200"/>
              <Button id="card" anchor="bottom-right" size="200" flow="none">
                <Button anchor="fill" icon="home" iconSize="200"/>
              </Button>
            </Screen>)");
    const auto brightness = [&](int x) {
        const auto [r, g, b] = ColorAt(x, 40);
        return r + g + b;
    };
    const int live = brightness(50);
    // The icon has to be bright at this point, or the comparison after disabling would mean
    // nothing. Pixel 490 lies as far into the card as 50 lies into the tile, hence the same
    // brightness.
    ASSERT_GT(live, 150);
    ASSERT_EQ(brightness(490), live);
    for (const char* button : {"tile", "card"})
        Get<Button>(button).SetInteractable(false);
    EXPECT_LT(brightness(50), live * 0.8);
    EXPECT_EQ(brightness(490), live);
    Get<Button>("tile").SetInteractable(true);
    EXPECT_EQ(brightness(50), live);
}

TEST_F(UiDrawing, ABarFillsFromTheStartOfItsLanguage) {
    Show(R"(<Screen active="true" opaque="true" color="#000000">
              <Bar anchor="bottom-left" size="1080 200" fill="0.25" color="#00ff00"/>
            </Screen>)");
    // The bar is 540 pixels wide and its quarter 135, so it covers x 0 to 135 from the left or 405
    // to 540 from the right.
    const auto filledAt = [this](int x) { return ColorAt(x, 50)[1] > 150; };
    EXPECT_TRUE(filledAt(60));
    EXPECT_FALSE(filledAt(480));
    SetTranslator({}, true);
    EXPECT_FALSE(filledAt(60));
    EXPECT_TRUE(filledAt(480));
}

TEST_F(UiDrawing, ACameraViewShowsItsPictureUpright) {
    Load(R"(<Scene>
              <Object id="booth" layer="Booth">
                <Camera picture="true" cullingMask="Booth"/>
                <Object position="0 -1.8 4"><ModelRenderer model="obstacles/car_red" tint="#000000"/></Object>
              </Object>
              <Canvas><Panel color="#ffffff" opaque="true"><CameraView camera="booth" size="400"/></Panel></Canvas>
            </Scene>)");
    // The black car stands below the camera's height, so it fills the point 50 pixels under the
    // middle of the picture, while the white panel shows 50 above it. A picture upside down would
    // swap the two.
    EXPECT_THAT(ColorAt(270, 430), ElementsAre(0, 0, 0));
    EXPECT_THAT(ColorAt(270, 530), ElementsAre(255, 255, 255));
}

} // namespace
} // namespace engine::ui
