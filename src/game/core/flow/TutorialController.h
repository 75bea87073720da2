#pragma once

#include "game/Engine.h"
#include "game/core/flow/MovementType.h"

#include <optional>

namespace game {

/// Shows the hint for each step of the guided first run, and records the tutorial as done. The HUD decides when a
/// step is due.
class TutorialController : public Component {
public:
    using MovementType = game::MovementType;

    static inline Event<> onTutorialComplete;
    /// Whether the panel about the bird has been shown long enough to be closed.
    static inline Global<bool> canTaptoContinue;

    void ActivateDirectionArrow(MovementType type);
    void DeactivateDirectionArrow(MovementType type);
    void DisableDirectionArrow();
    void CompleteTutorial();

    /// The step whose hint is on the screen.
    std::optional<MovementType> ShownStep() const;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    void FinishGesture(int kpiStep);
    void LeaveTutorial();
    void ActivateAfterTutorial();
    Routine enableTaptocontinue();
    Routine TutorialDeactivate();

    /// One for each `MovementType`, in its order.
    std::vector<Ref<Object>> directionArrows;
    Ref<Object> tapToContinue;
};

} // namespace game
