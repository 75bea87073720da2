/*
 * Binds a list of objects from the scene and switches them, together with its own object, on or
 * off as one.
 */
#include "game/core/flow/TutorialBlocker.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(TutorialBlocker);

void TutorialBlocker::Bind(Binder& scene) {
    scene.Field("blockers", blockers);
}

void TutorialBlocker::SetBlocking(bool blocking) {
    for (const auto& blocker : blockers)
        blocker->SetActive(blocking);
    GetObject().SetActive(blocking);
}

} // namespace game
