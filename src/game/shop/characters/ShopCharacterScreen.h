#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/characters/CharacterCard.h"
#include "game/shop/screens/ShopTab.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ShopCharacterScreen;

/// The looks of the one button under the shop's characters.
class CharacterButtonState : public Component {
public:
    void ResetState();
    void SetToSelected() { ShowLabel("SELECTED"); }
    void SetToSelect() { ShowLabel("SELECT"); }
    void SetLockedState();
    void SetCanBuyState(int coins, Color colour);

private:
    void Bind(Binder& scene) override;
    void ShowLabel(std::string_view key);

    Ref<engine::ui::Button> button;
    Ref<engine::ui::Text> selectState, coinRequired;
    Ref<Object> lockedState, canBuyState;
};

/// A card of the shop's character tab.
class Character : public CharacterCard {
public:
    /// Unlocks a character that has been earned by running or with lamps, and shows this one on the tab.
    void OnCenter();
    /// What the tab's button does while this card is in the middle.
    void OnButtonClick();
    bool IsUnlocked() const;

private:
    void Bind(Binder& scene) override;

    bool IsEarned() const;
    void SetButtonState();
    void SelectCharacter();
    void PurchaseCharacter();
    void ShowShop();
    void OnStorePurchaseComplete();

    Ref<ShopCharacterScreen> characterScreen;
    engine::ui::Sprite carpet;
};

/// The shop's tab of characters.
class ShopCharacterScreen : public ShopTab {
public:
    /// Whether the coin upsell has had its one turn of this launch.
    static inline Global<bool> IapDpShown;

    void Enable(ShopScreen& parent) override;
    void Disable() override;

    int GetCenterIndex() const;
    void SetCharacterName(std::string_view key);
    void UpdateCarpet(const engine::ui::Sprite& sprite);
    void UpdateUnlockDescription(bool unlocked, std::string_view key);

    Ref<CharacterButtonState> selectButton;

private:
    void Bind(Binder& scene) override;

    void OnScreenEnable(int index);
    void OnScroll(int index);
    void UpdateCameraState(int index);

    std::vector<Ref<Character>> characters;
    Ref<engine::ui::Pages> snapBase;
    Ref<engine::ui::Text> characterName, unlockDescription;
    Ref<engine::ui::Image> carpet;
};

} // namespace game
