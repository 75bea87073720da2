#pragma once

#include "engine/base/Saturating.h"
#include "engine/events/Bus.h"

#include <optional>

namespace game {

/// What missions and challenges have in common: a count in a stored record, which events carry towards a target.
class CountingGoal : public engine::Tracked {
public:
    /// The `status` of a record whose target has been reached.
    static constexpr int STATUS_COMPLETE = 2;

    int TotalCount() const { return target; }
    int CurrentCount() const { return count; }
    bool IsComplete() const { return count >= target; }
    bool IsActivated() const { return listening.has_value(); }

    // These change nothing once the target is reached.
    void UpdateCountByOne() { AddToCount(1); }
    void AddToCount(int amount) { SetCurrentCount(engine::SaturatingSum(count, amount)); }
    void SetCurrentCount(int newCount);
    void MakeComplete();

    /// Ends every subscription made with `On`.
    void Deactivate() { listening.reset(); }

protected:
    /// The record must outlive the goal.
    CountingGoal(int& count, int target, int& status) : count(count), target(target), status(status) {}

    /// Does nothing if it is listening already.
    void StartListening();
    /// Where a type subscribes to what it counts. Its own game-over step runs before `OnRunEnded`.
    virtual void Listen() {}
    virtual void OnRunEnded() {}
    /// Once for each record.
    virtual void OnCompleted() = 0;

    template <class... Args, class Handler>
    void On(engine::Event<Args...>& event, Handler handler) {
        event.Add({&*listening, std::move(handler)});
    }
    template <class... Args, class Handler>
    void On(const engine::BusEvent<Args...>& event, Handler handler) {
        On(event.Listeners(), std::move(handler));
    }
    /// Only for the broadcasts that carry one of these payloads; for all of them when none is given.
    template <auto... payloads, class... Args, class Handler>
    void OnAnyOf(const engine::BusEvent<Args...>& event, Handler handler) {
        On(event, [handler]([[maybe_unused]] Args... payload) {
            if constexpr (sizeof...(payloads) > 0)
                if (const auto carried = (payload, ...); ((carried != payloads) && ...))
                    return;
            handler();
        });
    }

private:
    void Validate();

    int& count;
    const int target;
    int& status;
    std::optional<engine::Tracked> listening;
};

} // namespace game
