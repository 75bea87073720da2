/*
 * Declares the page of characters and the card it is made of, which adds a purchase mark to
 * CharacterCard. The page remembers the middle card by its index and looks the record up at each
 * redraw, so it keeps no copy that could grow stale. Its static event lets listeners learn of a
 * choice without a reference to the page.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/characters/CharacterCard.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class CharacterScreenItem : public CharacterCard {
public:
    // While this is false, OnBuyBtnClick does nothing for the card.
    bool isInGamePurchase = false;

private:
    void Bind(Binder& scene) override;
};

/// The profile's page of characters: browse, buy and choose.
class CharacterSelectionScreen : public Component {
public:
    /// With the id of the character chosen.
    static inline Event<int> onCharacterChange;

    // Raises the event and nothing more; the caller has to store the choice first, as
    // OnSelectBtnClick does.
    static void CharacterChange(int characterId) { onCharacterChange.Raise(characterId); }
    void PurchaseCoinTextColor(int userCoinCount);
    int GetCenterIndex() const { return centerIndex; }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    void ShowCoinOfLanguage();
    void OnScreenEnable(int index);
    void OnScroll(int index);
    void Refresh();
    void SetScreenData(const UserCharacterDetail& character);
    void SetCarpetData();
    void SetButtonData(const UserCharacterDetail& character);
    void OnBuyBtnClick();
    void OfferCoins(int missingCoins);
    void OnBackOnTop();
    void OnSelectBtnClick();

    // Shared by all instances of the page, so opening it anew does not bring the first offer back.
    static inline Global<bool> iapDpShown;

    Ref<engine::ui::Pages> pages;
    std::vector<Ref<CharacterScreenItem>> characterItems;
    Ref<Object> lockPanel, selectBtn, buyBtn, lockedBtn, trailShieldImage, trailFeatherImage, distancePanel;
    /// For the characters from the second on.
    std::vector<Ref<Object>> lockMessages;
    Ref<engine::ui::Text> btnText, purchaseCoinText, characterName, distanceCoveredTxt;
    Ref<engine::ui::Image> carpetImg, distanceBar, arabicCoinImg, englishCoinImg;
    // One for each page, in page order.
    std::vector<engine::ui::Sprite> carpetSprite;

    int centerIndex = 0;
    bool isProfileScreenOnTop = true;
};

} // namespace game
