/*
 * Offers a locked character that is sold for coins and lets the player buy and select it in the
 * pop-up. An event makes ValidateAndEnqueue look for a candidate with CharacterToOffer and queue
 * the pop-up; when the screen opens, it looks again, fills the card and turns on the character
 * camera. A purchase on the card broadcasts ItemsModified, through which the screen updates the
 * coins it shows.
 */
#include "game/shop/upsell/CharacterDynamicPopUp.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/characters/CharacterSelectionScreen.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/text/Counts.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(CharacterDynamicPopUp);
REGISTER_COMPONENT(CharacterDetails);
REGISTER_COMPONENT(CharacterDynamicPopUpScreen);

namespace {

constexpr int PRIORITY = 1;

/// The locked character whose price is nearest to the player's coins; null unless they cover the first one's.
std::shared_ptr<UserCharacterDetail> CharacterToOffer() {
    const auto locked = UserCharacterDetail::GetLockedCharacter(CharacterUnLockType::Coin);
    // std::ranges::min must not be given an empty list, so the empty case has to leave here.
    if (locked.empty() || !Characters::CanAfford(*locked.front()))
        return nullptr;
    const int coins = UserDetail::Profile().coinCount;
    // With 9000 coins and prices of 5000, 8000 and 15000 the distances are 4000, 1000 and 6000, so
    // 8000 wins. On a tie the earlier entry is kept.
    return std::ranges::min(locked, {}, [coins](const auto& entry) { return std::abs(entry->max_count - coins); });
}

} // namespace

void CharacterDynamicPopUp::OnCreate() {
    EventConstants::CharacterDynamicPopUp.AddListener({this, &CharacterDynamicPopUp::ValidateAndEnqueue});
}

void CharacterDynamicPopUp::ValidateAndEnqueue() {
    if (IsSwitchedOn() && CharacterToOffer())
        Enqueue(PRIORITY);
}

void CharacterDetails::Bind(Binder& scene) {
    scene.Field("characterName", characterName);
    scene.Field("coinCost", coinCost);
    scene.Field("coinsCostText", coinsCostText);
    scene.Field("statusText", statusText);
    scene.Operation("OnButtonClick", {this, &CharacterDetails::OnButtonClick});
}

void CharacterDetails::SetInfo(int id) {
    characterId = id;
    characterName->SetKey(Characters::Shipped(id).character_name);
    coinsCostText->SetText(CountText(Characters::Record(id).max_count));
    // Reads characterId, so the id must be stored first.
    SetButtonData();
}

void CharacterDetails::SetButtonData() {
    const bool isOwned = Characters::Record(characterId).is_character_unlocked;
    coinCost->SetActive(!isOwned);
    statusText->GetObject().SetActive(isOwned);
    statusText->SetKey(Characters::SelectedId() == characterId ? "SELECTED" : "SELECT");
}

void CharacterDetails::OnButtonClick() {
    // One press does one thing: a character just bought is not selected until the next press, and
    // a press on the selected one changes nothing.
    if (!Characters::Record(characterId).is_character_unlocked)
        BuyCharacter();
    else if (Characters::SelectedId() != characterId)
        MakeSelected();
    SetButtonData();
}

void CharacterDetails::BuyCharacter() {
    UserCharacterDetail& character = Characters::Record(characterId);
    if (!Characters::CanAfford(character))
        return;
    Characters::Buy(character, CoinDecreasedTriggerPoint::DynamicPopupCharacter);
    EventConstants::ItemsModified.Broadcast();
}

void CharacterDetails::MakeSelected() {
    Characters::StoreSelection(characterId);
    CharacterSelectionScreen::CharacterChange(characterId);
}

void CharacterDynamicPopUpScreen::Bind(Binder& scene) {
    DynamicPopUpScreen::Bind(scene);
    scene.Field("singleCharacter", singleCharacter);
    scene.Field("multipleCharacter", multipleCharacter);
    scene.Field("changePanelText", changePanelText);
    scene.Field("availableCoins", availableCoins);
    scene.Operation("ChangePanel", {this, &CharacterDynamicPopUpScreen::ChangePanel});
}

void CharacterDynamicPopUpScreen::OnCreate() {
    EventConstants::ItemsModified.AddListener({this, &CharacterDynamicPopUpScreen::ShowAvailableCoins});
}

void CharacterDynamicPopUpScreen::OnEnable() {
    DynamicPopUpScreen::OnEnable();
    ShowAvailableCoins();
    // Comes last, because it closes the pop-up when there is nothing left to offer.
    ShowSingleCharacterPanel();
}

void CharacterDynamicPopUpScreen::OnDisable() {
    // Answers the broadcast of true in ShowSingleCharacterPanel, so the camera does not stay
    // enabled after the screen is hidden.
    EventConstants::CharacterCameraEnable.Broadcast(false);
}

void CharacterDynamicPopUpScreen::ShowAvailableCoins() {
    UtilityExtensionMethods::ShowAvailableCoins(*availableCoins);
}

void CharacterDynamicPopUpScreen::ShowSingleCharacterPanel() {
    const auto offered = CharacterToOffer();
    // The coins may have changed while the pop-up waited in the queue. Close also tells whoever
    // waits for the pop-up that it is done.
    if (!offered)
        return ParentPanel->Close();
    Log::Print("[Character] ::: {}", offered->character_id);
    multipleCharacter->SetActive(false);
    singleCharacter->SetInfo(offered->character_id);
    singleCharacter->GetObject().SetActive(true);
    EventConstants::CharacterCameraEnable.Broadcast(true);
    // Positions count from 0 where ids count from 1, so id 3 goes to position 2.
    EventConstants::CharacterCameraSetPos.Broadcast(offered->character_id - 1, GameState::GameOver);
}

void CharacterDynamicPopUpScreen::ShowMultipleCharacterPanel() {
    singleCharacter->GetObject().SetActive(false);
    multipleCharacter->SetActive(true);
}

void CharacterDynamicPopUpScreen::ChangePanel() {
    // The active state of multipleCharacter tells which panel is open, so no separate flag is
    // kept.
    const bool toSingle = multipleCharacter->IsActiveSelf();
    changePanelText->SetText(toSingle ? "Can Unlock Single Character" : "Can Unlock Multiple Character");
    toSingle ? ShowSingleCharacterPanel() : ShowMultipleCharacterPanel();
}

} // namespace game
