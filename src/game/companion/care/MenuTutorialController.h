#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
}

namespace game {

enum class MenuTutorialState { SorrikTab, PetFood, SorrikInfo, LevelUp, UpgradeSorrik, None };

/// The step of the menu tutorial in which the player upgrades an attribute. The result screen drives it.
class MenuTutorialController : public Component {
public:
    static inline Event<> activateUpgradeTutorial, onTutorialComplete;
    /// Enough for any first upgrade.
    static constexpr int TUTORIAL_COINS = 1000, TUTORIAL_FEATHERS = 5;

    static Ref<MenuTutorialController> GetInstance() { return engine::FindSingleton<MenuTutorialController>(); }

    /// Whether an attribute other than speed is past its first level. If not, the player is given the means.
    static bool IsPowerUpUpgraded();
    static void GrantFirstUpgrade();

    void ActivateSorrikHadIcon();
    /// Points at the upgrade, and lets touches through to the profile.
    void ActivateUpgradePanel();
    /// The state stays, so every later upgrade of the launch is announced as well.
    void OnUpgradeTutorialComplete();

    MenuTutorialState TutorialState = MenuTutorialState::SorrikTab;

private:
    void Bind(Binder& scene) override;

    Ref<Object> tutorialPanel_5;
    Ref<engine::ui::Image> tutorialPanel;
};

} // namespace game
