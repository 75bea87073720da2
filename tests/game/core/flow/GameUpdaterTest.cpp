/*
 * Checks who is called in an update pass, and in what order, through parts that write their
 * letters into one shared string. The fixture registers a, b and c, while d waits for a test to
 * add it. A part's deed changes the list in the middle of a pass. Pass runs one step and empties
 * the string, so each expected text is the order of that pass alone.
 */
#include "game/core/flow/GameUpdater.h"

#include "support/EngineTest.h"

namespace game {
namespace {

/// Writes its letter when it is updated, then does its deed once.
struct Part : engine::Tracked {
    Part(std::string& trace, char letter) : trace(trace), letter(letter) {}
    Action Entry() { return {this, &Part::Update}; }
    void Update() {
        trace += letter;
        if (deed)
            std::exchange(deed, nullptr)();
    }

    std::string& trace;
    char letter;
    std::function<void()> deed;
};

class GameUpdaterTest : public test::EngineTest {
protected:
    GameUpdaterTest() {
        Load(R"(<Object component="GameUpdater"/>)");
        for (Part* part : {&a, &b, &c})
            GameUpdater::AddToUpdateEvent(part->Entry());
    }
    std::string Pass() {
        Step();
        return std::exchange(trace, {});
    }

    std::string trace;
    Part a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'}, d{trace, 'd'};
};

TEST_F(GameUpdaterTest, APassSeesWhatIsAddedAndRemovedDuringIt) {
    a.deed = [&] { GameUpdater::AddToUpdateEvent(d.Entry()); };
    EXPECT_EQ(Pass(), "abcd");
    a.deed = [&] { GameUpdater::RemoveFromUpdateEvent(c.Entry()); };
    EXPECT_EQ(Pass(), "abd");
    // a has already had its turn when b removes it, so it still shows in this pass. d must not be
    // skipped although the list shrinks in front of it.
    b.deed = [&] { GameUpdater::RemoveFromUpdateEvent(a.Entry()); };
    EXPECT_EQ(Pass(), "abd");
    EXPECT_EQ(Pass(), "bd");
}

TEST_F(GameUpdaterTest, RemovingOneselfEndsThePass) {
    b.deed = [&] { GameUpdater::RemoveFromUpdateEvent(b.Entry()); };
    // c loses its turn in this pass and gets it back in the next.
    EXPECT_EQ(Pass(), "ab");
    EXPECT_EQ(Pass(), "ac");
}

TEST_F(GameUpdaterTest, EachRemovalTakesOneCopy) {
    GameUpdater::AddToUpdateEvent(a.Entry());
    // d was never added, so this removal must change nothing.
    GameUpdater::RemoveFromUpdateEvent(d.Entry());
    EXPECT_EQ(Pass(), "abca");
    // The list is a, b, c, a, and the first copy goes, which leaves b, c, a.
    GameUpdater::RemoveFromUpdateEvent(a.Entry());
    EXPECT_EQ(Pass(), "bca");
}

TEST_F(GameUpdaterTest, AnEntryWhoseOwnerIsGoneIsDroppedWithoutEndingThePass) {
    // The temporary part dies at the end of this statement, so its entry outlives its owner.
    GameUpdater::AddToUpdateEvent(Part(trace, 'x').Entry());
    GameUpdater::AddToUpdateEvent(d.Entry());
    EXPECT_EQ(Pass(), "abcd");
    EXPECT_EQ(GameUpdater::GetInstance()->ListOfUpdateEvent().Count(), 4);
}

TEST_F(GameUpdaterTest, ASecondUpdaterGivesWay) {
    const Ref<Object> second = &Load(R"(<Object component="GameUpdater"/>)");
    EXPECT_EQ(Pass(), "abc");
    EXPECT_FALSE(second);
    EXPECT_EQ(Pass(), "abc");
}

} // namespace
} // namespace game
