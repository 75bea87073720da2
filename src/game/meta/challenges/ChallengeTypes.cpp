// Every type of challenge that the list may name.

#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/goals/CountingRules.h"

#include <map>

namespace game {

namespace {

using namespace EventConstants;
using enum InputAction;

using CollectCoinChallenge = CountCoins<BaseChallenge>;
/// The count stops at the target, so it is always hit exactly.
using CollectExactCoinChallenge = CountCoins<BaseChallenge>;
using CollectFeatherChallenge = CountEach<BaseChallenge, FeatherCollect>;
using CollectLampChallenge = CountEach<BaseChallenge, LampCollect>;
using CompleteMissionChallenge = CountEach<BaseChallenge, MissionComplete>;
using OwnCharactersChallenge = CountEach<BaseChallenge, CharacterOwned>;
using UpgradeBoostersChallenge = CountEach<BaseChallenge, BoosterUpgrade>;

using CollectPowerUpsChallenge = CountPowerUps<BaseChallenge>;
using CollectCarpetChallenge = CountPowerUps<BaseChallenge, AnalyticsPowerup::Carpet>;
using SorrikFlyChallenge = CountPowerUps<BaseChallenge, AnalyticsPowerup::Fly>;

using JumpChallenge = CountSwipes<BaseChallenge, swipeUp>;
using RollChallenge = CountSwipes<BaseChallenge, swipeDown>;
using SwitchLanesChallenge = CountSwipes<BaseChallenge, swipeLeft, swipeRight>;

using ScorePointWithoutChangingLaneChallenge =
    ScoreWithout<BaseChallenge, Tally::Sum, Spoilt::ForTheRun, SWIPE, swipeLeft, swipeRight>;
// A coin or a jump spoils these two for good, not only for its run.
using ScorePointWithoutCoinsChallenge =
    ScoreWithout<BaseChallenge, Tally::Latest, Spoilt::ForGood, ItemCollected, CollectionType::Coin>;
using ScorePointWithoutJumpChallenge = ScoreWithout<BaseChallenge, Tally::Latest, Spoilt::ForGood, SWIPE, swipeUp>;

// Counts the runs that beat the high score held when they began. With 5000 to beat, a run of 5200
// adds one and a run of exactly 5000 adds nothing.
struct BeatYourOwnHighScoreChallenge : BaseChallenge {
    using BaseChallenge::BaseChallenge;

    void Listen() override {
        // By the end of the run the profile holds the new record already.
        On(GameplayStarted, [this] { scoreToBeat = UserDetail::Profile().highScore; });
        On(SorrikGameOver, [this] {
            if (RunScore() > scoreToBeat)
                UpdateCountByOne();
        });
    }

    // Filled at construction too, so that there is a score to compare with even if the run began
    // before this challenge was listening.
    int scoreToBeat = UserDetail::Profile().highScore;
};

// Adds up distance over many runs: 300 and then 450 bring the count to 750, if the target is
// higher. The runner's distance is read once, at the end of each run.
struct RunChallenge : BaseChallenge {
    using BaseChallenge::BaseChallenge;

    void Listen() override {
        On(SorrikGameOver, [this] { AddToCount(GameController::Runner()->DistanceTravelled()); });
    }
};

// Passes on the score of the run just finished through SetCurrentCount, where RunChallenge adds to
// a running total.
struct ScorePointChallenge : BaseChallenge {
    using BaseChallenge::BaseChallenge;

    void Listen() override {
        On(SorrikGameOver, [this] { SetCurrentCount(RunScore()); });
    }
};

// Gives every type a maker with the same signature, so that plain function pointers to them fit in
// one table.
template <class Type>
std::unique_ptr<BaseChallenge> Make(Challenge& record) {
    return std::make_unique<Type>(record);
}

// The key is the spelling of the C++ name: TYPE(JumpChallenge) pairs "JumpChallenge" with its
// maker. Renaming a type therefore changes the key, and records holding the old name would no
// longer be found.
#define TYPE(Name) std::pair(#Name, &Make<Name>)
// A new type has to be entered here, or Create will not know it. CollectCoinChallenge and
// CollectExactCoinChallenge are the same C++ type under two keys, so records may use either name.
const std::map<std::string_view, std::unique_ptr<BaseChallenge> (*)(Challenge&)> TYPES = {
    TYPE(BeatYourOwnHighScoreChallenge),
    TYPE(CollectCarpetChallenge),
    TYPE(CollectCoinChallenge),
    TYPE(CollectExactCoinChallenge),
    TYPE(CollectFeatherChallenge),
    TYPE(CollectLampChallenge),
    TYPE(CollectPowerUpsChallenge),
    TYPE(CompleteMissionChallenge),
    TYPE(JumpChallenge),
    TYPE(OwnCharactersChallenge),
    TYPE(RollChallenge),
    TYPE(RunChallenge),
    TYPE(ScorePointChallenge),
    TYPE(ScorePointWithoutChangingLaneChallenge),
    TYPE(ScorePointWithoutCoinsChallenge),
    TYPE(ScorePointWithoutJumpChallenge),
    TYPE(SorrikFlyChallenge),
    TYPE(SwitchLanesChallenge),
    TYPE(UpgradeBoostersChallenge),
};
#undef TYPE

} // namespace

std::unique_ptr<BaseChallenge> BaseChallenge::Create(Challenge& record) {
    // The match is exact, including upper and lower case. For an unknown name the null result
    // leaves the record without a task, and PlayableChallenges passes over it.
    const auto type = TYPES.find(record.challengeType);
    return type == TYPES.end() ? nullptr : type->second(record);
}

} // namespace game
