#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"

namespace game {
namespace {

namespace inspect = engine::ui::inspect;
using engine::ui::Box;

struct Look {
    const char* language;
    int width, height;

    friend void PrintTo(const Look& look, std::ostream* out) {
        *out << look.language << '_' << look.width << 'x' << look.height;
    }
};

/// A returning player's screens in a language at a size.
class ScreenLooksTest : public test::GameTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        settings.screenSize = Vec2(GetParam().width, GetParam().height);
        LaunchAsReturningPlayer();
        Play(fmt::format("language {}", GetParam().language));
    }

    static Box BoxOf(const Object& widget) { return widget.Get<engine::ui::Rect>()->ScreenBox(); }
    static Box BoxOf(std::string_view id) {
        const auto found = inspect::Find(id);
        return found.empty() ? Box{} : BoxOf(*found.front());
    }
    static bool Overlap(const Box& a, const Box& b) { return !a.Intersection(b).IsEmpty(); }
};

TEST_P(ScreenLooksTest, TheSorriksFeedBadgeLeavesTheButtonsWordAndBowlClearWhateverTheFeathers) {
    Play("tap profileButton; until ProfileScreen; tap sorrikBtn; wait 1");
    for (const int feathers : {1, 99, 100, 12345, 1234567890}) {
        SCOPED_TRACE(feathers);
        Play(fmt::format("set profile.feathers {}; tap sorrikBtn; wait 0.5", feathers));
        const auto badge = inspect::Find("feedPetBtn/petFoodCountTxt");
        ASSERT_EQ(badge.size(), 1);
        EXPECT_EQ(badge.front()->Get<engine::ui::Text>()->GetText(), feathers > 99 ? "99+" : std::to_string(feathers));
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
        EXPECT_EQ(parts, 2) << "the bowl and the word";
    }
}

INSTANTIATE_TEST_SUITE_P(In, ScreenLooksTest,
                         testing::Values(Look{"english", 540, 960}, Look{"english", 720, 960},
                                         Look{"english", 540, 1170}, Look{"arabic", 540, 960}, Look{"arabic", 720, 960},
                                         Look{"arabic", 540, 1170}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace game
