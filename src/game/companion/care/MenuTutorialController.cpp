#include "game/companion/care/MenuTutorialController.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(MenuTutorialController);

void MenuTutorialController::Bind(Binder& scene) {
    scene.Field("tutorialPanel_5", tutorialPanel_5);
}

void MenuTutorialController::ActivateUpgradePanel() {
    tutorialPanel_5->SetActive(true);
    GetComponent<engine::ui::Image>()->SetTakesTouches(false);
}

void MenuTutorialController::OnUpgradeTutorialComplete() {
    tutorialPanel_5->SetActive(false);
    GetObject().SetActive(false);
    onTutorialComplete.Raise();
}

} // namespace game
