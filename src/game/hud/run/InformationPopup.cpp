/*
 * Ties the pause flag and the time scale to the pop-up's being enabled, so closing it always sets
 * the game running again.
 */
#include "game/hud/run/InformationPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/core/camera/CameraController.h"

namespace game {

REGISTER_COMPONENT(InformationPopup);

namespace {
/// Most notices tell of an ad that could not be shown.
constexpr std::string_view USUAL_ICON = "no_ads";
} // namespace

void InformationPopup::Bind(Binder& scene) {
    PopUp::Bind(scene);
    scene.Field("noticeIcon", noticeIcon);
}

void InformationPopup::ShowIcon(std::string_view sprite) {
    noticeIcon->SetSprite(sprite);
}

void InformationPopup::OnEnable() {
    // Runs at each enabling, so a caller has to open the notice before choosing another icon with
    // ShowIcon.
    ShowIcon(USUAL_ICON);
    CameraController::isgamePause = true;
    Time::SetScale(0);
}

void InformationPopup::OnDisable() {
    CameraController::isgamePause = false;
    Time::SetScale(1);
}

} // namespace game
