#include "game/ui/popups/StorageAlert.h"

#include "engine/storage/Files.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(StorageAlert);

void StorageAlert::OnUpdate() {
    if (!engine::IsWritingFailing()) {
        isTold = false;
        return;
    }
    const auto popUp = CommonPopUpScreen::GetInstance();
    // It waits for the end of a run, and for whatever the player is being told already.
    if (isTold || !popUp || popUp->IsOpen() || CommonPopUpScreen::IsInRun())
        return;
    isTold = true;
    popUp->ShowPopUp(Localizer::GetLocalizedValue("PROGRESS_NOT_KEPT"), {}, Localizer::GetLocalizedValue("ALERT"),
                     Localizer::GetLocalizedValue("OKAY"));
}

} // namespace game
