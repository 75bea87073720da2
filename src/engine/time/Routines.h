#pragma once

#include "engine/scene/World.h"

namespace engine {

/// Resumes the started routines. Game code goes through `Component::StartRoutine`.
class Routines : public System {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);

private:
    void OnPhase(Phase phase) override;
    void ResumeDue(Wait::Kind kind);

    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace engine
