#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/track/powerups/PowerupType.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

struct Powerup;

/// One row of the `BoostUpgradeScreen`: sells a power-up's next level for coins.
class BoostPanel : public Component {
public:
    static inline Event<> onPowerupUpgrade;
    static inline Event<> updateMission;

    /// The server's id; 0 for a power-up that has none.
    static int GetPowerUpId(PowerupType type);

    void Initialise(const Powerup& powerup);
    void OnPanelClick();

private:
    void Bind(Binder& scene) override;
    void SetLevelDetail();
    int Price() const;
    void UpGradepowerUp();
    void UpdatePowerUp() const;
    void CheckAchievementComplete() const;

    PowerupType boostType = PowerupType::NONE;
    Ref<engine::ui::Image> imageIcon;
    std::vector<engine::ui::Sprite> powerupIcon;
    std::vector<Ref<Object>> levelObject;
    Ref<Object> unlockOBj, lockObj, UpgradePanel;
    Ref<engine::ui::Text> powerName, powerupdescription, upgradeCoinCount, powerupUpgradeText, duration;
    int currentLevel = 0;
};

/// The list of the profile's own power-up levels. No menu leads here: the shop's boosters took its place.
class BoostUpgradeScreen : public Component {
public:
    static inline Event<> onBoostUpgrade;
    static inline Global<PowerupType> activePowerUp;

    static void OnDownArrowClicked() { onBoostUpgrade.Raise(); }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    std::vector<Ref<BoostPanel>> bostItem;
};

} // namespace game
