/*
 * Describes the remote configuration as plain structs that mirror its JSON. Each record names its
 * keys in Fields(), and a member that is itself a record is read through its own Fields().
 * Configuration wraps an objective, which for the simple events is a list of steps and for the
 * wheel is three such lists side by side. The strings in Fields() are the stored format, so
 * renaming a member is harmless but renaming a key is not.
 */
#pragma once

// The stage events' records in the remote configuration.

#include "engine/storage/Json.h"
#include "game/core/flow/EventConstants.h"

namespace game {

// The numbers are part of the stored format. They start at 1, so a value-initialised field holds
// 0, which is no enumerator.
enum class RewardItem { Coin = 1, Feather, Carpet, HeadStart };
enum class RewardShowType { Known = 1, Surprise };
enum class PlayMode { Offline = 1, Online };
enum class ObjectiveType { Collection = 1, Run, Action, Random };
enum class DistanceCoverType { RunOnRoad = 1, RunWithPowerUpActive };

namespace stage {

struct RewardData {
    RewardItem reward_type{};
    int count = 0;

    /// Changes the profile in memory, and tells nobody. Throws for an unknown item.
    void CreditReward() const;
    void Fields(engine::JsonFields& f) { f("reward_type", reward_type)("count", count); }
};

struct Reward {
    RewardShowType type{};
    // May be empty, in which case crediting the reward changes nothing.
    std::vector<RewardData> data;

    void CreditReward() const;
    void Fields(engine::JsonFields& f) { f("type", type)("data", data); }
};

struct EventData {
    std::string title, description;

    void Fields(engine::JsonFields& f) { f("title", title)("description", description); }
};

struct DataConfig {
    std::string url;

    void Fields(engine::JsonFields& f) { f("url", url); }
};

// With the records around it, this puts the address at event_config, access, data, url in the
// JSON.
struct EventAccessPoint {
    PlayMode mode{};
    DataConfig data;

    void Fields(engine::JsonFields& f) { f("mode", mode)("data", data); }
};

struct EventConfig {
    EventAccessPoint access;

    void Fields(engine::JsonFields& f) { f("access", access); }
};

struct BaseObjective {
    std::string title;
    Reward rewards;

    void Fields(engine::JsonFields& f) { f("title", title)("rewards", rewards); }
};

// Step is the record of one step. CurrentStep() returns a reference into data, valid as long as
// this objective lives and its list is not changed.
template <class Step>
struct EventObjective {
    ObjectiveType type{};
    std::string time_constraint;
    std::vector<Step> data;

    /// Only the first step is ever played. Throws when there is none.
    const Step& CurrentStep() const { return data.at(0); }
    void Fields(engine::JsonFields& f) { f("type", type)("time_constraint", time_constraint)("data", data); }
};

// Objective is either one EventObjective or, for the wheel, a record that holds several.
template <class Objective>
struct Configuration {
    EventData event_data;
    EventConfig event_config;
    Objective objective;

    void Fields(engine::JsonFields& f) {
        f("event_data", event_data)("event_config", event_config)("objective", objective);
    }
};

namespace distance {
struct ObjectiveData : BaseObjective {
    DistanceCoverType distance_cover_type{};
    int distance_to_cover = 0;

    void Fields(engine::JsonFields& f) {
        // Fields() is not virtual and this one hides the base's, so without this call the title
        // and the rewards would not be read.
        BaseObjective::Fields(f);
        f("distance_cover_type", distance_cover_type)("distance_to_cover", distance_to_cover);
    }
};
} // namespace distance

namespace hunt {
struct ObjectiveData : BaseObjective {
    CollectionType collect_type{};
    int collect_count = 0;

    void Fields(engine::JsonFields& f) {
        BaseObjective::Fields(f);
        f("collect_type", collect_type)("collect_count", collect_count);
    }
};
} // namespace hunt

namespace wheel {
// Unlike the other two step types this has no BaseObjective, so it carries no title or rewards,
// and code that calls CurrentStep().rewards does not compile for it.
struct ObjectiveData {
    ActionType action_type{};
    int action_count = 0;

    void Fields(engine::JsonFields& f) { f("action_type", action_type)("action_count", action_count); }
};
} // namespace wheel

} // namespace stage

using RunDistanceObjective = stage::EventObjective<stage::distance::ObjectiveData>;
using DailyHuntObjective = stage::EventObjective<stage::hunt::ObjectiveData>;
using ChallengeWheelObjective = stage::EventObjective<stage::wheel::ObjectiveData>;

// All three lists are present at once, and an ObjectiveType chooses between them in
// GetSelectedObjective().
struct ChallengeWheelObjectives {
    DailyHuntObjective collection;
    RunDistanceObjective run;
    ChallengeWheelObjective action;

    void Fields(engine::JsonFields& f) { f("collection", collection)("run", run)("action", action); }
};

using RunDistanceRewardConfiguration = stage::Configuration<RunDistanceObjective>;
using DailyHuntConfiguration = stage::Configuration<DailyHuntObjective>;

struct ChallengeWheelConfiguration : stage::Configuration<ChallengeWheelObjectives> {
    /// Null when that objective is not a `T`. Throws for a type that the wheel does not have.
    template <class T>
    const T* GetSelectedObjective(ObjectiveType type) const {
        // The type picks the member and T must agree with it: for Run, T = RunDistanceObjective
        // gives the address of objective.run, while T = DailyHuntObjective gives null. The pointer
        // leads into this configuration and must not outlive it.
        switch (type) {
            case ObjectiveType::Collection: return As<T>(objective.collection);
            case ObjectiveType::Run: return As<T>(objective.run);
            case ObjectiveType::Action: return As<T>(objective.action);
            // Random ends here too, so a caller has to settle on one of the three real types
            // first.
            default: ThrowUnknown(type);
        }
    }

private:
    template <class T, class Actual>
    static const T* As(const Actual& actual) {
        // Decided at compile time, because returning the address of an Actual as a pointer to a
        // different T would not compile.
        if constexpr (std::is_same_v<T, Actual>)
            return &actual;
        return nullptr;
    }
    // Being noreturn, it lets GetSelectedObjective() end without a return after the switch.
    [[noreturn]] static void ThrowUnknown(ObjectiveType type);
};

} // namespace game
