#pragma once

#include "game/Engine.h"

namespace game {

/// A component that serves the manager `T` of a stage event: its screen, its rewards or its progress.
template <class T>
class BaseEventHandler : public Component {
public:
    virtual void Initialize(T& manager) { Manager = manager; }
    virtual void WriteToServer() {}
    virtual void WriteToLocal() {}
    virtual void HardClearLocalCache() {}

protected:
    Ref<T> Manager;
};

template <class T>
class BaseRewardManager : public BaseEventHandler<T> {
public:
    virtual void ClaimReward() {}
    virtual void UpdateOnCredit() {}
    virtual void ShowReward() {}
};

} // namespace game
