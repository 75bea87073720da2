/*
 * Runs the shop's character tab, where one button serves whichever card is in the middle. Opening
 * the tab or scrolling it tells the cards which of them is central and then calls that card's
 * OnCenter, which writes its name, carpet, description and button look into the screen. A tap goes
 * the other way, from the screen to the central card, which then selects, buys or offers coins.
 * The page index ties this together, as it picks the card and places the camera, so the cards must
 * stand in page order.
 */
#include "game/shop/characters/ShopCharacterScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/characters/Characters.h"
#include "game/shop/screens/CoinBundleScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(CharacterButtonState);
REGISTER_COMPONENT(Character);
REGISTER_COMPONENT(ShopCharacterScreen);

namespace {

/// The count with which the backend hears that the game has unlocked a character itself.
constexpr int UNLOCKED_HERE = 0;

// Makes a localization key from a shipped text: "Ice Queen" becomes "Ice_Queen", and the
// upper-case style then gives "ICE_QUEEN". A change to a shipped name therefore needs a matching
// key.
std::string KeyOf(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return Localizer::GetStyledData(text, FormatOptions::ALL_UPPER_CASE);
}

} // namespace

void CharacterButtonState::Bind(Binder& scene) {
    scene.Sibling(button);
    scene.Field("selectState", selectState);
    scene.Field("lockedState", lockedState);
    scene.Field("canBuyState", canBuyState);
    scene.Field("coinRequired", coinRequired);
}

// Each look starts from here, with the three states hidden and the button enabled, and then
// switches on its own part. That keeps two looks from showing at once and undoes the disabling
// done by SetLockedState.
void CharacterButtonState::ResetState() {
    selectState->GetObject().SetActive(false);
    lockedState->SetActive(false);
    canBuyState->SetActive(false);
    button->SetInteractable(true);
}

void CharacterButtonState::ShowLabel(std::string_view key) {
    ResetState();
    selectState->GetObject().SetActive(true);
    selectState->SetKey(key);
}

void CharacterButtonState::SetLockedState() {
    ResetState();
    lockedState->SetActive(true);
    button->SetInteractable(false);
}

void CharacterButtonState::SetCanBuyState(int coins, Color colour) {
    ResetState();
    canBuyState->SetActive(true);
    coinRequired->SetText(CountText(coins));
    coinRequired->SetColor(colour);
}

void Character::Bind(Binder& scene) {
    CharacterCard::Bind(scene);
    scene.RequiredValue("carpet", carpet);
    characterScreen = GetObject().GetInParents<ShopCharacterScreen>();
}

bool Character::IsUnlocked() const {
    return Detail().is_character_unlocked;
}

// Lamps count from the exact goal, while distance has to go beyond it: with a max_count of 500,
// 500 lamps are enough but a distance of 500 is not. Characters sold for coins are never earned
// this way.
bool Character::IsEarned() const {
    const UserData& profile = UserDetail::Profile();
    const UserCharacterDetail& detail = Detail();
    return (detail.unlock_type == CharacterUnLockType::Lamp && profile.LampCount() >= detail.max_count) ||
           (detail.unlock_type == CharacterUnLockType::Run && profile.totalDistanceTravelled > detail.max_count);
}

void Character::OnCenter() {
    UserCharacterDetail& detail = Detail();
    // The flag is set together with the report to the backend, so a later visit to the card finds
    // it unlocked and does not report it again.
    if (!IsUnlocked() && IsEarned()) {
        detail.is_character_unlocked = true;
        UserDetailsModule::UpdateCharacterDetail(detail.character_id, UNLOCKED_HERE);
    }
    const UserCharacterDetail& shipped = Characters::Shipped(detail.character_id);
    characterScreen->SetCharacterName(KeyOf(shipped.character_name));
    characterScreen->UpdateCarpet(carpet);
    // IsUnlocked is asked again because the step above may just have changed the answer.
    characterScreen->UpdateUnlockDescription(IsUnlocked(), KeyOf(shipped.unlock_type_description));
    ShowLock();
    SetButtonState();
}

// Writes to the screen's shared button, so it may run only for the card in the middle; otherwise
// the button would show another character's price or state.
void Character::SetButtonState() {
    const UserCharacterDetail& detail = Detail();
    CharacterButtonState& button = *characterScreen->selectButton;
    if (IsUnlocked())
        Characters::SelectedId() == detail.character_id ? button.SetToSelected() : button.SetToSelect();
    else if (detail.unlock_type == CharacterUnLockType::Coin)
        button.SetCanBuyState(detail.max_count,
                              Characters::PriceColor(detail.max_count, UserDetail::Profile().coinCount));
    else
        button.SetLockedState();
}

// A locked character that is not sold for coins falls through both cases, and the tap does
// nothing.
void Character::OnButtonClick() {
    if (IsUnlocked())
        SelectCharacter();
    else if (Detail().unlock_type == CharacterUnLockType::Coin)
        Characters::CanAfford(Detail()) ? PurchaseCharacter() : ShowShop();
}

// The selection is stored before OnCenter, which compares it with this card's id to show
// "SELECTED" instead of "SELECT".
void Character::SelectCharacter() {
    Characters::StoreSelection(Detail().character_id);
    OnCenter();
    EventConstants::CharacterChange.Broadcast(Detail().character_id);
}

// Buy must come before SelectCharacter, whose OnCenter reads the unlocked flag to choose the
// button's look. CharacterOwned and ItemsModified go out last, when both the purchase and the
// selection are in place.
void Character::PurchaseCharacter() {
    EventConstants::SpendCoin.Broadcast(Detail().max_count);
    Characters::Buy(Detail(), CoinDecreasedTriggerPoint::ProfileScreen);
    SelectCharacter();
    EventConstants::CharacterOwned.Broadcast();
    EventConstants::ItemsModified.Broadcast();
}

void Character::ShowShop() {
    // Asks for just the missing coins: a price of 500 with 350 in hand gives a shortfall of 150.
    CoinBundleScreen::OfferShortfall(ShopCharacterScreen::IapDpShown,
                                     Detail().max_count - UserDetail::Profile().coinCount,
                                     {this, &Character::OnStorePurchaseComplete});
}

void Character::OnStorePurchaseComplete() {
    EventConstants::ItemsModified.Broadcast();
    // The player may have scrolled on before the store reports back, and the button then belongs
    // to another card. The test holds only while the cards' sibling order matches the page order.
    if (characterScreen->GetCenterIndex() == GetObject().SiblingIndex())
        SetButtonState();
}

void ShopCharacterScreen::Bind(Binder& scene) {
    scene.Field("characters", characters);
    scene.Field("snapBase", snapBase);
    scene.Field("characterName", characterName);
    scene.Field("unlockDescription", unlockDescription);
    scene.Field("carpet", carpet);
    scene.Field("characterActionBtn", selectButton);
    // The card is looked up at the time of the tap, so the button needs no new binding after a
    // scroll.
    engine::ui::BindClick(scene, "characterActionBtn",
                          {this, [this] { characters.at(GetCenterIndex())->OnButtonClick(); }});
    snapBase->onPageChanged.Add({this, &ShopCharacterScreen::OnScroll});
}

void ShopCharacterScreen::Enable(ShopScreen&) {
    EventConstants::CharacterCameraEnable.Broadcast(true);
    GetObject().SetActive(true);
    // Ids start at 1 and pages at 0, so character 3 is on page 2. This relies on the cards being
    // laid out in id order.
    snapBase->JumpTo(Characters::SelectedId() - 1);
    OnScreenEnable(GetCenterIndex());
}

void ShopCharacterScreen::Disable() {
    EventConstants::CharacterCameraEnable.Broadcast(false);
    GetObject().SetActive(false);
}

int ShopCharacterScreen::GetCenterIndex() const {
    return snapBase->Current();
}

void ShopCharacterScreen::OnScreenEnable(int index) {
    for (int i = 0; const auto& character : characters)
        character->OnScreenEnable(i++ == index);
    characters.at(index)->OnCenter();
    UpdateCameraState(index);
}

void ShopCharacterScreen::OnScroll(int index) {
    // Every card is told, not just the new central one, so that the previous one learns that it
    // has left the middle.
    for (int i = 0; const auto& character : characters)
        character->SetCenterItem(i++ == index);
    characters.at(index)->OnCenter();
    UpdateCameraState(index);
}

void ShopCharacterScreen::UpdateCameraState(int index) {
    EventConstants::CharacterCameraSetPos.Broadcast(index, GameState::CharacterStore);
}

void ShopCharacterScreen::SetCharacterName(std::string_view key) {
    characterName->SetKey(key);
}

void ShopCharacterScreen::UpdateCarpet(const engine::ui::Sprite& sprite) {
    carpet->SetSprite(sprite);
}

void ShopCharacterScreen::UpdateUnlockDescription(bool unlocked, std::string_view key) {
    unlockDescription->GetObject().SetActive(!unlocked);
    unlockDescription->SetKey(key);
}

} // namespace game
