// Every type of task that a mission set may name.

#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/goals/CountingRules.h"
#include "game/meta/missions/BaseMission.h"

#include <map>
#include <set>

namespace game {

namespace {

using namespace EventConstants;
using enum InputAction;

using BumpCartsMission = CountEach<BaseMission, BumpIntoCar>;
using BumpIntoTrainsMission = CountEach<BaseMission, BumpIntoTrain>;
using BuyFeatherMission = CountEach<BaseMission, PurchasedFeather>;
using BuyMagicCarpetMission = CountEach<BaseMission, PurchasedCarpet>;
using CoinCollectMission = CountCoins<BaseMission>;
using CollectCoinsWithMagnetMission = CountEach<BaseMission, CoinCollectedFromMagnet>;
using CollectFeatherMission = CountEach<BaseMission, FeatherCollect>;
using CollectLampMission = CountEach<BaseMission, LampCollect>;
using CompleteDailyChallengeMission = CountEach<BaseMission, DailyTaskCompleted>;
using DodgeBarriersMission = CountEach<BaseMission, DodgeBarrier>;
using StumbleIntoBarriersMission = CountEach<BaseMission, StumbleBarrier>;
using UseMagicCarpetMission = CountEach<BaseMission, UsingMagicCarpet>;
using UseMegaHeadStartMission = CountEach<BaseMission, HeadStartUse>;

using JumpMission = CountSwipes<BaseMission, swipeUp>;
using RollMission = CountSwipes<BaseMission, swipeDown>;

using CollectPowerUpMission = CountPowerUps<BaseMission>;
using CollectCoinMultiplierMission = CountPowerUps<BaseMission, AnalyticsPowerup::ScoreBoost>;
using CollectDoubleMultipliersMission = CountPowerUps<BaseMission, AnalyticsPowerup::DoubleCoins>;
using CollectMagnetMission = CountPowerUps<BaseMission, AnalyticsPowerup::Magnet>;
using CollectSorrikRidesMission = CountPowerUps<BaseMission, AnalyticsPowerup::Fly>;
using CollectSuperJumpsMission = CountPowerUps<BaseMission, AnalyticsPowerup::SuperJump>;

using ScorePointWithoutJumpMission = ScoreWithout<BaseMission, Tally::Latest, Spoilt::ForTheRun, SWIPE, swipeUp>;
using ScorePointWithoutRollingMission = ScoreWithout<BaseMission, Tally::Sum, Spoilt::ForTheRun, SWIPE, swipeDown>;
using ScorePointWithoutPowerUp = ScoreWithout<BaseMission, Tally::Sum, Spoilt::ForTheRun, PowerUpCollected>;
using ScorePointsWithoutCoinsMission =
    ScoreWithout<BaseMission, Tally::Sum, Spoilt::ForTheRun, ItemCollected, CollectionType::Coin>;

// These two count nothing, and can only be skipped.
using BeatFriendMission = BaseMission;
using JumpOverTrainsMission = BaseMission;

/// Once each kind has been seen, every further power-up counts.
struct CollectAllPowerUpMission : BaseMission {
    using BaseMission::BaseMission;

    void Listen() override {
        On(PowerUpCollected, [this](AnalyticsPowerup kind) {
            // Erased before the test, so the power-up that completes the collection already
            // counts. With a target of 1 the fifth different kind finishes the task; a target of 3
            // takes two more of any kind.
            unseen.erase(kind);
            if (unseen.empty())
                UpdateCountByOne();
        });
    }

    // Held by the live task and not by the record, so it is not stored. After a restart all five
    // kinds must be seen again before the saved count can grow.
    std::set<AnalyticsPowerup> unseen{AnalyticsPowerup::Fly, AnalyticsPowerup::Magnet, AnalyticsPowerup::DoubleCoins,
                                      AnalyticsPowerup::ScoreBoost, AnalyticsPowerup::SuperJump};
};

/// Counts whole seconds of game time, in stretches that begin with the run and with the end of the one before.
struct TimedMission : BaseMission {
    using BaseMission::BaseMission;

    // Only restarts the clock. A derived type adds the events that end a stretch and must call
    // this as well, or the time between two runs would count towards the first stretch of the
    // second.
    void Listen() override {
        On(GameplayStarted, [this] { start = Time::Now(); });
    }
    // The exchange returns the old start and sets the new one in the same step, so the next
    // stretch begins where this one ends. The cast drops the fraction: from 10.0 to 17.8 adds 7,
    // and the remaining 0.8 is not carried over.
    void EndStretch() { AddToCount(static_cast<int>(Time::Now() - std::exchange(start, Time::Now()))); }

    // Starts at creation, so a task made in the middle of a run has a sensible start before it
    // hears its first GameplayStarted.
    double start = Time::Now();
};

// Caught 12 seconds into a run and again 20 seconds later, the player gains 12 and then 20. Time
// after the last catch is lost when the next run restarts the clock.
struct GetCaughtMission : TimedMission {
    using TimedMission::TimedMission;

    void Listen() override {
        TimedMission::Listen();
        On(FatherCaught, [this] { EndStretch(); });
    }
};

// Stretches are added up, not compared: a sideways swipe at 8 seconds and the end of the run at 20
// give 8 and then 12. It is the swipe that ends a stretch; the runner's lane is not looked at.
struct StayInSameLaneMission : TimedMission {
    using TimedMission::TimedMission;

    void Listen() override {
        TimedMission::Listen();
        OnAnyOf<swipeLeft, swipeRight>(SWIPE, [this] { EndStretch(); });
        On(SorrikGameOver, [this] { EndStretch(); });
    }
};

struct JumpAndLandOnTrain : BaseMission {
    using BaseMission::BaseMission;

    void Listen() override {
        // The latest swipe decides. Up and then landing counts, but up, left and then landing does
        // not, because the second swipe clears the flag.
        On(SWIPE, [this](InputAction swipe) { hasJumped = swipe == swipeUp; });
        On(LandOnMetroTop, [this] {
            if (hasJumped)
                UpdateCountByOne();
        });
    }

    bool hasJumped = false;
};

struct RollInCenterLaneMission : BaseMission {
    using BaseMission::BaseMission;

    // How far from x = 0 the runner may be on either side. At 0.4 a roll counts, at 0.5 it no
    // longer does.
    static constexpr float HALF_WIDTH = 0.5f;

    void Listen() override {
        // The position is read at the moment of the swipe, so a roll begun in the centre counts
        // wherever it ends.
        OnAnyOf<swipeDown>(SWIPE, [this] {
            if (std::abs(GameController::Runner()->Position().x) < HALF_WIDTH)
                UpdateCountByOne();
        });
    }
};

struct ScorePointMission : BaseMission {
    using BaseMission::BaseMission;

    void Listen() override {
        // The event's number becomes the count and is not added to it: 100 followed by 250 gives
        // 250.
        On(ScoreManager::BroadCastScore, [this](int score) { SetCurrentCount(score); });
    }
};

struct SpendCoinsMission : BaseMission {
    using BaseMission::BaseMission;

    void Listen() override {
        // Here the event carries a single payment, so payments are summed: 100 followed by 250
        // gives 350.
        On(SpendCoin, [this](int coins) { AddToCount(coins); });
    }
};

struct UseMagicCarpetWithoutCrashingMission : BaseMission {
    using BaseMission::BaseMission;

    void Listen() override {
        // One crash spoils the carpets that follow it in the same run; the next run starts afresh.
        On(GameplayStarted, [this] { hasCrashed = false; });
        On(CarpetCrashed, [this] { hasCrashed = true; });
        // A single carpet that lasts its full time finishes the whole task, whatever its target.
        On(CarpetDurationComplete, [this] {
            if (!hasCrashed)
                MakeComplete();
        });
    }

    bool hasCrashed = false;
};

// Gives the types one common function signature, so that a single map can hold them. The record is
// passed on by reference, as the task counts into it.
template <class Type>
std::unique_ptr<BaseMission> Make(Mission& record) {
    return std::make_unique<Type>(record);
}

// Writes the name once for both key and type. The key is the exact text that a record carries in
// collectionType, so renaming an alias cuts off sets that are already stored.
#define TYPE(Name) std::pair(#Name, &Make<Name>)
// A type without an entry here cannot be created, and FindDefect then turns down any set that
// names it.
const std::map<std::string_view, std::unique_ptr<BaseMission> (*)(Mission&)> TYPES = {
    TYPE(BeatFriendMission),
    TYPE(BumpCartsMission),
    TYPE(BumpIntoTrainsMission),
    TYPE(BuyFeatherMission),
    TYPE(BuyMagicCarpetMission),
    TYPE(CoinCollectMission),
    TYPE(CollectAllPowerUpMission),
    TYPE(CollectCoinMultiplierMission),
    TYPE(CollectCoinsWithMagnetMission),
    TYPE(CollectDoubleMultipliersMission),
    TYPE(CollectFeatherMission),
    TYPE(CollectLampMission),
    TYPE(CollectMagnetMission),
    TYPE(CollectPowerUpMission),
    TYPE(CollectSorrikRidesMission),
    TYPE(CollectSuperJumpsMission),
    TYPE(CompleteDailyChallengeMission),
    TYPE(DodgeBarriersMission),
    TYPE(GetCaughtMission),
    TYPE(JumpAndLandOnTrain),
    TYPE(JumpMission),
    TYPE(JumpOverTrainsMission),
    TYPE(RollInCenterLaneMission),
    TYPE(RollMission),
    TYPE(ScorePointMission),
    TYPE(ScorePointWithoutJumpMission),
    TYPE(ScorePointWithoutPowerUp),
    TYPE(ScorePointWithoutRollingMission),
    TYPE(ScorePointsWithoutCoinsMission),
    TYPE(SpendCoinsMission),
    TYPE(StayInSameLaneMission),
    TYPE(StumbleIntoBarriersMission),
    TYPE(UseMagicCarpetMission),
    TYPE(UseMagicCarpetWithoutCrashingMission),
    TYPE(UseMegaHeadStartMission),
};
#undef TYPE

} // namespace

// The name must match exactly, case included. An unknown one gives null, which lets FindDefect
// refuse the set before Initialize dereferences the task.
std::unique_ptr<BaseMission> BaseMission::Create(Mission& record) {
    const auto type = TYPES.find(record.collectionType);
    return type == TYPES.end() ? nullptr : type->second(record);
}

} // namespace game
