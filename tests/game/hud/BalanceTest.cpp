/*
 * Checks that counts near the largest int stop there and do not overflow. Balances are set just
 * below the limit and raised through the game's own ways of earning, then read back from Profile
 * or Preferences. The last test does the same through a whole run, with a revive paid on the way.
 */
#include "engine/saves/Preferences.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/models/RewardModels.h"
#include "game/hud/RunTest.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/meta/rewards/BaseReward.h"
#include "game/shop/upsell/DynamicPopUpManager.h"

#include <functional>

namespace game {
namespace {

constexpr int TOP = std::numeric_limits<int>::max();

class BalanceTest : public RunTest {
protected:
    void SetUp() override { LaunchAsReturningPlayer(); }
};

TEST_F(BalanceTest, EveryGainStopsAtTheTopOfItsRange) {
    const std::pair<const char*, std::function<void()>> gains[] = {
        {"daily coins", [] { CoinReward(500).Reward(); }},
        {"daily feathers", [] { FeatherReward(500).Reward(); }},
        {"daily carpets", [] { CarpetReward(500).Reward(); }},
        {"daily head starts", [] { HeadStartReward(500).Reward(); }},
        {"ad rewards",
         [] {
             // Nothing is credited until the collect button is pressed, so each type is set up and
             // then collected.
             for (const int type : {1, 2, 3}) {
                 RewardAdResponse reply;
                 reply.reward_type = static_cast<WatchAdRewardType>(type);
                 reply.reward_count = 500;
                 UIHandler::Instance()->rewardScreen->SetUpAdRewardScreen(reply, Action::Unowned([] {}));
                 UIHandler::Instance()->rewardScreen->OnCollectBtnPressed();
             }
         }},
        {"run's coins", [] { UserDetail::GetInstance()->StoreGameDetails(500, 0); }},
        {"experience", [] { Profile().UpdateXp(500); }},
    };
    for (const auto& [name, gain] : gains) {
        UserData& profile = Profile();
        // A gain of 500 would pass the limit by 400. The balances a gain does not touch stay at
        // TOP - 100, and a sum that wrapped to a negative would fall below that bound, so one
        // check serves all five.
        profile.coinCount = profile.FeatherCount = profile.carpetCount = profile.headStartCount = TOP - 100;
        profile.xp = TOP - 100;
        gain();
        for (const int balance :
             {profile.coinCount, profile.FeatherCount, profile.carpetCount, profile.headStartCount, profile.xp})
            EXPECT_GE(balance, TOP - 100) << name;
    }
    // Here the exact value counts, also after it has been saved and loaded again.
    Profile().coinCount = TOP - 100;
    CoinReward(500).Reward();
    Play("relaunch; home");
    EXPECT_EQ(Profile().coinCount, TOP);
}

TEST_F(BalanceTest, StoredCountsStopAtTheTopOfTheirRange) {
    using engine::Preferences;
    // Each name is both the key that is preset to the limit and the one that its action counts up.
    const std::pair<const char*, std::function<void()>> counts[] = {
        {"SessionCount", [] { LoginUtility::UpdateSession(); }},
        {"ShopDynamicPopUp", [] { DynamicPopUpManager::Instance()->CheckAndUpdateEligibility(DpPopUpType::Shop); }},
    };
    for (const auto& [key, count] : counts) {
        Preferences::SetInt(key, TOP);
        count();
        EXPECT_EQ(Preferences::GetInt(key), TOP) << key;
    }
}

TEST_F(BalanceTest, ARunNearTheTopRevivesWithCoinsAndKeepsTheTopBalance) {
    StartRun();
    // Without feathers the revive has to be paid in coins.
    Profile().FeatherCount = 0;
    Profile().coinCount = TOP;
    RunCoins() = 300;
    CrashUntil("ReviveScreen");
    Play("tap spendCoinsBtn1");
    // The full price of 2000 comes out of the balance, and the run's 300 coins are not added to it
    // yet.
    EXPECT_EQ(Profile().coinCount, TOP - 2000);
    AwaitRevive();

    // TOP - 2000 plus TOP is far out of range, so the credit at the run's end has to stop at TOP.
    RunCoins() = TOP;
    CrashUntil("ResultScreen");
    EXPECT_EQ(Profile().coinCount, TOP);
    Play("wait 3; tap ResultScreen/adBtn; wait 8");
    const std::vector<engine::Json> texts = Play("state")["texts"].Items();
    EXPECT_EQ(std::ranges::count(texts, engine::Json(std::to_string(TOP))), 2) << "the run's coins and the balance";
    EXPECT_EQ(Profile().coinCount, TOP);
}

} // namespace
} // namespace game
