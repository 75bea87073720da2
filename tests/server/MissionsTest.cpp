/*
 * Reports progress on missions and challenges to the backend as the game does, then reads the
 * lists back to see what was kept. The first fixture plays with the mounted catalogue, the second
 * with an empty one that it puts in place before it restarts the backend. The calls of a test
 * build on each other through the player's stored progress, so their order matters.
 */
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "server/ServerTest.h"

namespace test {
namespace {

class MissionServerTest : public ServerTest {
protected:
    MissionServerTest() { SignIn(); }

    // Takes the first set of the list, so it needs a catalogue that still has one to deal.
    Json CurrentSet() { return Post("user.missionList")["missionsSet"].Items().at(0); }
    /// The first `finished` of the set's three tasks are reported as complete.
    void Report(int setId, int finished) {
        Json tasks = Json::Array();
        // With `finished` at 2, the tasks 1, 2 and 3 get the statuses 2, 2 and 1. The count is 7
        // for all of them, which tells a reported task from a fresh one at 0.
        for (int id = 1; id <= 3; ++id)
            tasks.Add(Json::Object({{"missionId", id}, {"currentCount", 7}, {"status", id <= finished ? 2 : 1}}));
        // The doubled braces are fmt's escapes for single ones. The JSON travels as text in one
        // form field.
        const std::string data =
            fmt::format(R"({{"missionsSet":[{{"id":{},"subMissions":{}}}]}})", setId, tasks.Dump());
        EXPECT_EQ(Post("user.missionUpdate", {{"data", data}}).code, 1);
    }
};

// Two finished tasks of three leave set 1 in play and keep the third one's count of 7. The third
// finishes it, and the same report sent again must neither skip set 2 nor carry counts into it.
TEST_F(MissionServerTest, ASetAdvancesOnceAndTheCatalogueNeverRunsOut) {
    Report(1, 2);
    EXPECT_EQ(CurrentSet()["subMissions"].Items().at(2)["currentCount"], 7);
    Report(1, 3);
    Report(1, 3);
    EXPECT_EQ(CurrentSet()["id"], 2);
    EXPECT_EQ(CurrentSet()["subMissions"].Items().at(0)["currentCount"], 0);

    // In rising order, so that each report finishes the set then in play: after set 20 comes 21.
    for (int id = 2; id <= 20; ++id)
        Report(id, 3);
    EXPECT_EQ(CurrentSet()["id"], 21);
    // Progress belongs to the player, so a new device starts from set 1 again.
    SignIn("another phone");
    EXPECT_EQ(CurrentSet()["id"], 1);
}

// The later report, with a count of 3 and no reward, is answered as a success but must not lower
// the stored 500 or clear the reward.
TEST_F(MissionServerTest, NoUpdateTakesAFinishedChallengeBack) {
    for (const char* data : {R"({"challengesSet":[{"id":1,"currentCount":500,"status":2,"rewarded":1}]})", "",
                             R"({"challengesSet":[{"id":1,"currentCount":3,"status":1,"rewarded":0}]})"})
        EXPECT_EQ(Post("user.challengeUpdate", {{"data", data}}).code, 1);
    EXPECT_NE(Post("user.challengeUpdate", {{"data", "{"}}).code, 1);

    const Json first = Post("user.challengeList")["challengesSet"].Items().at(0);
    EXPECT_EQ(first["currentCount"], 500);
    EXPECT_EQ(first["rewarded"], 1);
}

/// A backend whose missions catalogue has no set to deal.
class NoMissionsServerTest : public ServerTest {
protected:
    NoMissionsServerTest() {
        // The file has to be written and mounted before the restart, so that the backend starts
        // with this catalogue.
        engine::WriteFile(catalogue.Path() / "server/missions.json", "[]");
        engine::Assets::Mount(catalogue.Path());
        Restart();
        SignIn();
    }

    TempFolder catalogue;
};

TEST_F(NoMissionsServerTest, AnEmptyCatalogueIsAnsweredWithAnEmptyList) {
    const Reply list = Post("user.missionList");
    EXPECT_EQ(list.code, 1);
    EXPECT_EQ(list["missionsSet"], engine::Json::Array());

    // A set that the game kept from an earlier catalogue counts towards nothing, and is no error.
    const Reply update = Post("user.missionUpdate",
                              {{"data", R"({"missionsSet":[{"id":1,"subMissions":[{"missionId":1,"status":2}]}]})"}});
    EXPECT_EQ(update.code, 1);
    EXPECT_EQ(update["missionsSet"], engine::Json::Array());
}

} // namespace
} // namespace test
