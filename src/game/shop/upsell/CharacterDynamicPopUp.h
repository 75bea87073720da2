#pragma once

#include "game/shop/upsell/BaseDynamicPopUp.h"

namespace game {

/// Offers a character that the player has the coins for.
class CharacterDynamicPopUp : public BaseDynamicPopUp {
public:
    CharacterDynamicPopUp() : BaseDynamicPopUp(DpPopUpType::Character) {}
    void ValidateAndEnqueue() override;

private:
    void OnCreate() override;
};

/// The offered character's card, whose one button first buys and then selects.
class CharacterDetails : public Component {
public:
    void SetInfo(int id);

private:
    void Bind(Binder& scene) override;
    void OnButtonClick();
    void BuyCharacter();
    void MakeSelected();
    void SetButtonData();

    Ref<engine::ui::Text> characterName, coinsCostText, statusText;
    Ref<Object> coinCost;
    int characterId = 0;
};

class CharacterDynamicPopUpScreen : public DynamicPopUpScreen {
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowAvailableCoins();
    void ShowSingleCharacterPanel();
    void ShowMultipleCharacterPanel();
    void ChangePanel();

    Ref<CharacterDetails> singleCharacter;
    Ref<Object> multipleCharacter;
    Ref<engine::ui::Text> changePanelText, availableCoins;
};

} // namespace game
