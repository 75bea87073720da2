#pragma once

#include "game/Engine.h"

namespace game {

class RunEventManager;

/// One of the race manager's helpers.
class RunEventBaseController : public Component {
public:
    virtual void Initialize(RunEventManager& manager);

protected:
    Ref<RunEventManager> _runEventManager;
};

} // namespace game
