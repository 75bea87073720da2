#include "game/hud/RunTest.h"

#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "game/ui/effects/BazierPathFollower.h"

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

/// The result screen in a language at a size, as a returning player sees it.
class ResultLooksTest : public RunTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        settings.screenSize = Vec2(GetParam().width, GetParam().height);
        LaunchAsReturningPlayer();
        Play(fmt::format("language {}", GetParam().language));
    }

    static Box BoxOf(std::string_view id) {
        const auto found = inspect::Find(id);
        return found.empty() ? Box{} : found.front()->Get<engine::ui::Rect>()->ScreenBox();
    }
    static bool Overlap(const Box& a, const Box& b) { return !a.Intersection(b).IsEmpty(); }
};

TEST_P(ResultLooksTest, TheRunsCoinsFlyFromTheirStackAndNeverOverTheCountOrItsButton) {
    StartRun();
    RunCoins() = 30;
    CrashUntil("ResultScreen");
    const Box stack = BoxOf("ResultScreen/coinStack");
    const Box count = BoxOf("ResultScreen/coinText");
    const Box button = BoxOf("ResultScreen/adBtn");
    ASSERT_FALSE(stack.IsEmpty());

    int seen = 0;
    for (int step = 0; step < 60; ++step) {
        Play("wait 0.05");
        for (const Ref<BazierPathFollower>& coin : engine::FindComponents<BazierPathFollower>()) {
            if (!coin->GetObject().IsActive())
                continue;
            ++seen;
            EXPECT_TRUE(stack.Contains(coin->route.front())) << "a coin leaves from " << coin->route.front().x;
            const Box at = coin->GetComponent<engine::ui::Rect>()->ScreenBox();
            EXPECT_FALSE(Overlap(at, count)) << "a coin crosses the count at step " << step;
            EXPECT_FALSE(Overlap(at, button)) << "a coin crosses the button at step " << step;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(In, ResultLooksTest,
                         testing::Values(Look{"english", 540, 960}, Look{"arabic", 540, 960}, Look{"arabic", 720, 960},
                                         Look{"arabic", 540, 1170}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace game
