/*
 * Exercises the local platform services against files in the test's folder, with the Switchboard
 * deciding whether they answer, fail or take their time. Relaunch plays a new start of the game
 * over the same folder, so whatever is the same afterwards was kept in files or can be worked out
 * again. Answers and messages come through callbacks while the world is stepped, so a test has to
 * step before it looks.
 */
#include "engine/crypto/Crypto.h"
#include "engine/saves/DataFolder.h"
#include "engine/storage/Json.h"
#include "platform/DeviceService.h"
#include "platform/PushService.h"
#include "platform/RemoteConfigService.h"
#include "platform/SecretStore.h"
#include "platform/SocialService.h"
#include "platform/local/Install.h"
#include "platform/local/Switchboard.h"
#include "support/EngineTest.h"

namespace {

using platform::Services;
using platform::local::Behaviour;
using platform::local::Switchboard;
using Values = platform::RemoteConfigService::Values;

class StandInsTest : public test::EngineTest {
protected:
    StandInsTest() { Relaunch(); }
    // The Switchboard is shared by the whole process, so its settings would otherwise reach the
    // next test.
    ~StandInsTest() override { Switchboard::Reset(); }

    void Relaunch() {
        // Throws the old world away and makes a new one, while the folder stays. The data folder
        // is opened before the services are installed, so that it is there for them.
        world.emplace();
        engine::DataFolder::Open(folder.Path());
        platform::local::Install();
    }
    void Fetch() {
        // Answers are kept in the order they come, and a failed fetch adds an empty one, so its
        // index tells which fetch it belongs to.
        Services::RemoteConfig().Fetch({&owner, [this](const std::optional<Values>& v) { answers.push_back(v); }});
    }

    engine::Tracked owner;
    std::vector<std::optional<Values>> answers;
};

TEST_F(StandInsTest, TheDeviceIdAndSecretsOutliveALaunchInPrivateFiles) {
    const std::string id = Services::Device().UniqueId();
    Services::Secrets().Set("accessToken", "abc");
    Relaunch();
    EXPECT_EQ(Services::Device().UniqueId(), id);
    EXPECT_EQ(Services::Secrets().Get("accessToken"), "abc");
    using std::filesystem::perms;
    // That is mode 600: nobody but the owner may read the secrets.
    EXPECT_EQ(std::filesystem::status(folder.Path() / "services/secrets.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(StandInsTest, RemoteConfigurationWorksOfflineAndObeysTheSwitchboard) {
    folder.Write("services/config.json", R"({"sorrik_feed_time": 5})");
    Switchboard::SetOnline(false);
    Fetch();
    // The answer must not come from inside the call, even when it is at hand. It follows with the
    // next step.
    EXPECT_TRUE(answers.empty());
    Step();
    // The number 5 in the file arrives as the text "5". The other key is not in that file, so
    // built-in values must remain beside it.
    EXPECT_EQ(answers.at(0)->at("sorrik_feed_time"), "5");
    EXPECT_THAT(answers.at(0)->at("environment_loop"), testing::StartsWith("{\"sequence\""));

    Switchboard::Set("config", Behaviour::Fail);
    Fetch();
    Step();
    // A failure is still an answer, though an empty one. Had none come, at(1) would throw.
    EXPECT_FALSE(answers.at(1));

    Switchboard::Set("config", Behaviour::Slow);
    Fetch();
    // A second before the slow answer is due there are still two answers. Two seconds more lead a
    // second past it.
    Run(Switchboard::SLOW_SECONDS - 1);
    EXPECT_EQ(answers.size(), 2u);
    Run(2);
    EXPECT_TRUE(answers.at(2));
}

TEST_F(StandInsTest, APushMessageIsDeliveredOnce) {
    std::vector<std::string> titles;
    Services::Push().onMessage.Add(
        {&owner, [&](const platform::PushMessage& m) { titles.push_back(m.data.at("title")); }});
    Services::Push().Register();
    folder.Write("services/push.inbox.json", R"([{"data": {"title": "Race"}}])");
    Run(10);
    // The inbox has had ten seconds in which it could be read again, and the title must still be
    // there just once.
    EXPECT_THAT(titles, testing::ElementsAre("Race"));
}

TEST_F(StandInsTest, ASocialSessionFromAnOlderBuildIsSignedAfresh) {
    const std::string key = engine::LoadJsonAsset("server/social.json")["tokenKey"].AsText().value();
    const std::string signedToken = engine::crypto::SignedToken(key, "900000001");
    // The id is right, but what follows it was not made with the key. The new launch has to keep
    // the id and sign it again, and the launch after that must arrive at the same token.
    folder.Write("services/social.json", R"({"token": "900000001.0f3a9c"})");
    Relaunch();
    EXPECT_EQ(Services::Social().AccessToken(), signedToken);
    Relaunch();
    EXPECT_EQ(Services::Social().AccessToken(), signedToken);

    Services::Social().LogOut();
    Relaunch();
    EXPECT_FALSE(Services::Social().IsLoggedIn()) << "a player who signed out stays out";
}

} // namespace
