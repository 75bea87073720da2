#pragma once

#include "game/Engine.h"

namespace game {

/// For a component that waits its turn in the home screen's pop-up queue. It joins with the bus event
/// `AddNotification`.
class INotification {
public:
    // The lower number shows first.
    static constexpr int DAILY_REWARD_PRIORITY = 1;
    static constexpr int OFFER_PRIORITY = 2;

    /// `onClose` must run exactly once, when the player is done: the queue waits for it.
    virtual void ShowNotification(Action onClose) = 0;
    virtual void Close() = 0;

protected:
    ~INotification() = default;
};

} // namespace game
