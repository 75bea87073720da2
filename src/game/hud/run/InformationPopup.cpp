#include "game/hud/run/InformationPopup.h"

#include "engine/scene/Binder.h"
#include "game/core/camera/CameraController.h"

namespace game {

REGISTER_COMPONENT(InformationPopup);

void InformationPopup::OnEnable() {
    CameraController::isgamePause = true;
    Time::SetScale(0);
}

void InformationPopup::OnDisable() {
    CameraController::isgamePause = false;
    Time::SetScale(1);
}

} // namespace game
