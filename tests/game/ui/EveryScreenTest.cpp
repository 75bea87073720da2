/*
 * Every panel found in the game is shown alone, in several languages and screen sizes, and
 * inspected for missing texts, overflow, and controls that are too small or out of reach. A panel
 * may disappear or open others while it is shown, so references are tested again and the rest is
 * hidden a second time before the checks. A separate test compares the two language files key by
 * key.
 */
#include "engine/ui/Inspect.h"
#include "game/GameTest.h"
#include "game/ui/framework/PanelBase.h"
#include "game/ui/popups/CommonPopUpScreen.h"

#include "engine/storage/Json.h"

namespace game {
namespace {

namespace inspect = engine::ui::inspect;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Canvas units: about the width of a fingertip on a phone.
constexpr float SMALLEST_TOUCH = 130;

struct Setting {
    const char* language;
    int width, height;

    // GoogleTest finds this through argument lookup and uses it to name each instance, as in
    // english_540x960. Test names allow letters, digits and underscores, which is why an x joins
    // the sizes.
    friend void PrintTo(const Setting& setting, std::ostream* out) {
        *out << setting.language << '_' << setting.width << 'x' << setting.height;
    }
};

/// Shows one panel as its markup has it, with nothing else on the screen. Panels that need data to open are shown
/// with it by their own tests.
class EveryScreenTest : public test::GameTest, public testing::WithParamInterface<Setting> {
protected:
    static void HideAllBut(const PanelBase& shown) {
        CommonPopUpScreen::GetInstance()->Enable(false);
        // Panels that contain the shown one, or lie inside it, are left alone: hiding a parent
        // would hide the panel under test as well.
        for (const Ref<PanelBase>& panel : engine::FindComponents<PanelBase>())
            if (panel && !shown.GetObject().IsInside(panel->GetObject()) &&
                !panel->GetObject().IsInside(shown.GetObject()))
                panel->GetObject().SetActive(false);
    }

    static void Check(const PanelBase& panel) {
        EXPECT_THAT(inspect::VisibleTexts(), testing::Each(Not(HasSubstr("not found!"))));
        EXPECT_THAT(inspect::OverflowingTexts(panel.GetObject()), IsEmpty());
        EXPECT_THAT(inspect::UnreachableControls(panel.GetObject()), IsEmpty());
        EXPECT_THAT(inspect::SmallControls(panel.GetObject(), SMALLEST_TOUCH), IsEmpty());
    }
};

TEST_P(EveryScreenTest, FitsAndCanBeTouched) {
    // The size is set before the first command, so that the game starts with it.
    settings.screenSize = Vec2(GetParam().width, GetParam().height);
    Play(fmt::format("wait 8; language {}", GetParam().language));
    const std::vector<Ref<PanelBase>> panels = engine::FindComponents<PanelBase>(true);
    ASSERT_THAT(panels, Not(IsEmpty()));

    for (const Ref<PanelBase>& panel : panels) {
        // The list is taken once, and an earlier round may have destroyed a panel in it.
        if (!panel)
            continue;
        SCOPED_TRACE(panel->GetObject().Name());
        HideAllBut(*panel);
        panel->GetObject().SetActive(true);
        Play("wait 1.5");
        // The panel can also go away during its own wait. If it is still there, whatever opened
        // meanwhile is hidden before the check.
        if (panel) {
            HideAllBut(*panel);
            Check(*panel);
        }
        // Errors are taken after each panel, so a failure is reported under the name of the panel
        // that caused it.
        EXPECT_THAT(engine::TakeErrors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(In, EveryScreenTest,
                         testing::Values(Setting{"english", 540, 960}, Setting{"arabic", 540, 960},
                                         Setting{"english", 540, 1260}, Setting{"arabic", 720, 960}),
                         testing::PrintToStringParamName());

TEST(LanguageFiles, HaveTheSameKeysAndPlaceholders) {
    const engine::Json english = engine::LoadJsonAsset("Languages/english.json");
    const engine::Json arabic = engine::LoadJsonAsset("Languages/arabic.json");
    // Equal sizes, together with every English key being present in Arabic, mean that the two sets
    // of keys are the same.
    EXPECT_EQ(english.Members().size(), arabic.Members().size());
    for (const auto& [key, text] : english.Members()) {
        const std::string translation = arabic[key].AsText().value_or("");
        EXPECT_TRUE(arabic.Has(key)) << key;
        for (const char* placeholder : {"{0}", "{1}", "{2}"})
            EXPECT_EQ(text.AsText()->find(placeholder) == translation.npos,
                      translation.find(placeholder) == translation.npos)
                << key;
    }
}

} // namespace
} // namespace game
