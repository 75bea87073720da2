/*
 * Shows an explanation, marks it as played in the profile on activation, and runs the stored
 * callback on deactivation.
 */
#include "game/companion/care/SorrikCoinCollectTutorial.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"

namespace game {

REGISTER_COMPONENT(SorrikCoinCollectTutorial);

void SorrikCoinCollectTutorial::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    engine::ui::BindClick(scene, "closeButton", {this, &SorrikCoinCollectTutorial::ResumeGame});
}

void SorrikCoinCollectTutorial::Activate() {
    ScreenBase::Activate();
    UserDetail::Profile().coinCollectTutorialPlayed = 1;
}

void SorrikCoinCollectTutorial::Deactivate() {
    ScreenBase::Deactivate();
    // The callback is kept after the call, so a later closing runs it again unless it has been
    // replaced.
    _onClose();
}

} // namespace game
