// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

enum class MenuTutorialState { SorrikTab, PetFood, SorrikInfo, LevelUp, UpgradeSorrik, None };

/// The step of the menu tutorial in which the player upgrades an attribute. Sits on the tutorial's overlay.
class MenuTutorialController : public Component {
public:
    static inline Event<> activateUpgradeTutorial, onTutorialComplete;

    static Ref<MenuTutorialController> GetInstance() { return engine::FindSingleton<MenuTutorialController>(); }

    void ActivateUpgradePanel();
    void OnUpgradeTutorialComplete();

    MenuTutorialState TutorialState = MenuTutorialState::SorrikTab;

private:
    void Bind(Binder& scene) override;

    Ref<Object> tutorialPanel_5;
};

} // namespace game
