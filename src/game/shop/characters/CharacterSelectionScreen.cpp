/*
 * Runs the page on which the player browses characters, buys one with coins and chooses who runs.
 * A page change sets `centerIndex`, and Refresh then redraws the lock, texts, images and buttons
 * from that card's record; buying and choosing call it again after they have changed the data.
 * Indexes count from 0 and ids from 1, so the card at index 0 is character 1. While a coin offer
 * lies on top, page changes are ignored until the offer calls back.
 */
#include "game/shop/characters/CharacterSelectionScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/common/UtilityFunctions.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/characters/Characters.h"
#include "game/shop/characters/OutFitPanel.h"
#include "game/shop/screens/BundleScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(CharacterScreenItem);
REGISTER_COMPONENT(CharacterSelectionScreen);

namespace {
// These ids have rules of their own here: the first gets the select button whatever its record
// says, the second is sold for coins, and the third is earned by distance.
constexpr int FIRST_CHARACTER = 1, COIN_CHARACTER = 2, RUN_CHARACTER = 3;
}

void CharacterScreenItem::Bind(Binder& scene) {
    CharacterCard::Bind(scene);
    scene.Value("isInGamePurchase", isInGamePurchase);
}

void CharacterSelectionScreen::Bind(Binder& scene) {
    scene.Field("pages", pages);
    scene.Field("characterItems", characterItems);
    scene.Field("lockPanel", lockPanel);
    scene.Field("lockMessages", lockMessages);
    scene.Field("selectBtn", selectBtn);
    scene.Field("buyBtn", buyBtn);
    scene.Field("lockedBtn", lockedBtn);
    scene.Field("btnText", btnText);
    scene.Field("purchaseCoinText", purchaseCoinText);
    scene.Field("characterName", characterName);
    scene.Field("carpetImg", carpetImg);
    scene.RequiredValue("carpetSprite", carpetSprite);
    scene.Field("trailShieldImage", trailShieldImage);
    scene.Field("trailFeatherImage", trailFeatherImage);
    scene.Field("distancePanel", distancePanel);
    scene.Field("distanceBar", distanceBar);
    scene.Field("distanceCoveredTxt", distanceCoveredTxt);
    scene.Field("arabicCoinImg", arabicCoinImg);
    scene.Field("englishCoinImg", englishCoinImg);
    engine::ui::BindClick(scene, "buyBtn", {this, &CharacterSelectionScreen::OnBuyBtnClick});
    engine::ui::BindClick(scene, "selectBtn", {this, &CharacterSelectionScreen::OnSelectBtnClick});
    pages->onPageChanged.Add({this, &CharacterSelectionScreen::OnScroll});
    // The outfit screen opens over this page and sells and dresses the same characters.
    OutFitPanel::onOutFitSelect.Add({this, [this](int) { Refresh(); }});
    OutFitPanel::onCoinCountChange.Add({this, &CharacterSelectionScreen::Refresh});
}

void CharacterSelectionScreen::OnEnable() {
    const UserCharacterDetail& runner = Characters::Record(RUN_CHARACTER);
    distanceCoveredTxt->SetText(ProgressText(runner.user_count, runner.max_count) + "m");
    // Both counts are cast before the division, since whole numbers would give 0 until the goal is
    // reached. A count of 250 out of 1000 fills 0.25 of the bar.
    distanceBar->SetFillAmount(static_cast<float>(runner.user_count) / static_cast<float>(runner.max_count));
    purchaseCoinText->SetText(CountText(Characters::Record(COIN_CHARACTER).max_count));
    ShowCoinOfLanguage();

    // Raised again on each opening and before the jump, so that a false left over from an earlier
    // offer cannot keep OnScroll from following the pages.
    isProfileScreenOnTop = true;
    pages->JumpTo(Characters::SelectedId() - 1);
    // Comes after the jump, so any gradual scaling which a page change has started is stopped and
    // the cards open at their resting size.
    OnScreenEnable(pages->Current());
}

void CharacterSelectionScreen::ShowCoinOfLanguage() {
    const bool english = UserDetail::Profile().isSelectedEnglishLanguage;
    englishCoinImg->GetObject().SetActive(english);
    arabicCoinImg->GetObject().SetActive(!english);
}

void CharacterSelectionScreen::PurchaseCoinTextColor(int userCoinCount) {
    // The price is the second character's whichever card is in the middle, and the balance is the
    // one the caller passes in.
    purchaseCoinText->SetColor(Characters::PriceColor(Characters::Record(COIN_CHARACTER).max_count, userCoinCount));
}

void CharacterSelectionScreen::OnScreenEnable(int index) {
    for (int i = 0; const auto& item : characterItems)
        item->OnScreenEnable(i++ == index);
    centerIndex = index;
    Refresh();
}

void CharacterSelectionScreen::OnScroll(int index) {
    if (!isProfileScreenOnTop)
        return;
    for (int i = 0; const auto& item : characterItems)
        item->SetCenterItem(i++ == index);
    centerIndex = index;
    Refresh();
}

void CharacterSelectionScreen::Refresh() {
    // `characterItems`, `carpetSprite` and the pages share this index, so they must keep the same
    // order. A list that is too short makes `at` throw.
    CharacterScreenItem& item = *characterItems.at(centerIndex);
    item.ShowLock();
    SetScreenData(item.Detail());
    SetButtonData(item.Detail());
}

void CharacterSelectionScreen::SetScreenData(const UserCharacterDetail& character) {
    lockPanel->SetActive(!character.is_character_unlocked && character.character_id != FIRST_CHARACTER);
    // Counting starts at 2 because the first character has no message. For character 3 the second
    // message shows, and for character 1 none does.
    for (int id = COIN_CHARACTER; const auto& message : lockMessages)
        message->SetActive(id++ == character.character_id);
    characterName->SetKey(UtilityFunctions::GetCharacterName(character.character_id));
    SetCarpetData();
}

void CharacterSelectionScreen::SetCarpetData() {
    const int id = centerIndex + 1;
    carpetImg->SetSprite(carpetSprite.at(centerIndex));
    trailFeatherImage->SetActive(id == COIN_CHARACTER);
    trailShieldImage->SetActive(id == RUN_CHARACTER);
    distancePanel->SetActive(id == RUN_CHARACTER && !Characters::Record(id).is_character_unlocked);
}

void CharacterSelectionScreen::SetButtonData(const UserCharacterDetail& character) {
    // Exactly one of the three buttons shows. A locked character 3 is not owned and is not the one
    // sold for coins, so it gets `lockedBtn`.
    const bool isOwned = character.is_character_unlocked || character.character_id == FIRST_CHARACTER;
    selectBtn->SetActive(isOwned);
    buyBtn->SetActive(!isOwned && character.character_id == COIN_CHARACTER);
    lockedBtn->SetActive(!isOwned && character.character_id != COIN_CHARACTER);
    btnText->SetKey(Characters::SelectedId() == character.character_id ? "SELECTED" : "SELECT");
}

void CharacterSelectionScreen::OnBuyBtnClick() {
    const CharacterScreenItem& item = *characterItems.at(centerIndex);
    UserCharacterDetail& character = item.Detail();
    // A card that is not marked for purchase in the scene ignores the button.
    if (!item.isInGamePurchase)
        return;
    // A download of the profile may have unlocked it since the button was shown.
    if (character.is_character_unlocked)
        return Refresh();
    // The offer is told how much is lacking: a price of 500 with 320 coins in hand asks for 180.
    if (!Characters::CanAfford(character))
        return OfferCoins(character.max_count - UserDetail::Profile().coinCount);

    Characters::Buy(character, CoinDecreasedTriggerPoint::ProfileScreen);
    Refresh();
    EventConstants::ItemsModified.Broadcast();
}

void CharacterSelectionScreen::OfferCoins(int missingCoins) {
    Log::Print("Insufficient resource");
    // Lowered before either offer opens, so that pages turned behind it do not change the middle
    // card; OnBackOnTop raises it again.
    isProfileScreenOnTop = false;
    // The exchange reads the flag and sets it at once. The first shortage gets the pop-up with the
    // missing amount, and later ones get the bundle offer for as long as the flag stays set.
    if (!std::exchange(*iapDpShown, true))
        return EventConstants::IapDynamicPopUp.Broadcast(missingCoins, {this, &CharacterSelectionScreen::OnBackOnTop});

    // The result is ignored, as the page has to follow its scrolling again whether or not
    // something was bought.
    BundleScreen::Offer("BUNDLE_SCREEN_MESSAGE_UNLOCK", {this, [this](bool) { OnBackOnTop(); }},
                        IapTriggerPoint::PlayerProfile);
}

void CharacterSelectionScreen::OnBackOnTop() {
    isProfileScreenOnTop = true;
}

void CharacterSelectionScreen::OnSelectBtnClick() {
    const UserCharacterDetail& character = characterItems.at(centerIndex)->Detail();
    if (!character.is_character_unlocked)
        return;
    Characters::StoreSelection(character.character_id);
    // Announced after it is stored, so a listener that asks for SelectedId gets the new character.
    // The Refresh that follows needs the stored id too, for the button to read SELECTED.
    CharacterChange(character.character_id);
    Refresh();
}

} // namespace game
