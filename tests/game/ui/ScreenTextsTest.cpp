#include "engine/ui/Inspect.h"
#include "game/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What a returning player reads on a screen, in one language.
class ScreenTextsTest : public test::GameTest {
protected:
    ScreenTextsTest() { LaunchAsReturningPlayer(); }
    static std::vector<std::string> Texts() { return engine::ui::inspect::VisibleTexts(); }
};

TEST_F(ScreenTextsTest, TheSettingsNameTheVersionInTheirLanguageAndFollowItsChange) {
    Play("tap settingButton; until SettingScreen; wait 0.5");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Version: 1.")));
    Play("tap arabicToggle; wait 1");
    EXPECT_THAT(Texts(), Contains(HasSubstr("الإصدار: 1.")));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Version"))));
}

} // namespace
} // namespace game
