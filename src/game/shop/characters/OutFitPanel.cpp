/*
 * Sells outfits for coins and lets the player wear one, with the profile's character records as
 * the source for price, lock and ownership. A tap on a card changes the record or the stored
 * selection first and redraws that card afterwards. The cards reach their screen through static
 * events, so the screen subscribes once for all of them: a purchase makes it rewrite the coin
 * total, and a selection makes it clear the mark on the other cards. Broadcasts on EventConstants
 * carry the same news beyond this screen.
 */
#include "game/shop/characters/OutFitPanel.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/run/InformationPopup.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(OutFitPanel);
REGISTER_COMPONENT(OutfitScreen);

namespace {

void DeactivatePopup() {
    PopupFactory::Instance()->Deactivate<InformationPopup>();
}

bool IsSoldForCoins(const UserCharacterDetail& outfit) {
    return outfit.unlock_type == CharacterUnLockType::Coin;
}

} // namespace

void OutFitPanel::Bind(Binder& scene) {
    scene.RequiredValue("outfitId", outfitId);
    scene.Field("buyButton", buyButton);
    scene.Field("buyButtonBG", buyButtonBG);
    scene.Field("outfitCostText", outfitCostText);
    scene.Field("lockedButton", lockedButton);
    scene.Field("selectCaption", selectCaption);
    scene.Field("selectedOutfitPanel", selectedOutfitPanel);
    scene.Field("notSelectedOutFitPanel", notSelectedOutFitPanel);
    selectButton = engine::ui::BindClick(scene, "selectButton", {this, &OutFitPanel::SelectOutFit});
    scene.Operation("SelectOutFit", {this, &OutFitPanel::SelectOutFit});
}

void OutFitPanel::OnCreate() {
    buyButton->Add<engine::ui::PointerTrigger>().onTap.Add({this, &OutFitPanel::BuyOutFit});
}

// The outfit's id is used as a character id, so an id without a record throws here and in Refresh.
bool OutFitPanel::IsOwned() const {
    return Characters::Record(outfitId).is_character_unlocked;
}

void OutFitPanel::Refresh() {
    const UserCharacterDetail& outfit = Characters::Record(outfitId);
    const bool isOwned = IsOwned();
    // An outfit that is not owned is either for sale or locked, and an owned one is neither, so
    // the buy button and the lock never show together.
    buyButton->SetActive(!isOwned && IsSoldForCoins(outfit));
    buyButtonBG->SetActive(buyButton->IsActiveSelf());
    lockedButton->SetActive(!isOwned && !IsSoldForCoins(outfit));
    selectButton->SetInteractable(isOwned);
    outfitCostText->SetText(CountText(outfit.max_count));
    outfitCostText->SetColor(Characters::PriceColor(outfit.max_count, UserDetail::Profile().coinCount));
    ShowSelected(isOwned && Characters::SelectedId() == outfitId);
}

void OutFitPanel::BuyOutFit() {
    AudioManager::PlayButtonSound();
    UserCharacterDetail& outfit = Characters::Record(outfitId);
    // A download of the profile may have unlocked it since the price was shown.
    if (IsOwned() || !IsSoldForCoins(outfit))
        return Refresh();
    if (!Characters::CanAfford(outfit)) {
        const auto popup = PopupFactory::Instance()->Activate<InformationPopup>();
        popup->SetPopup(Localizer::GetLocalizedValue("YOU_DONT_HAVE_ENOUGH_COINS"), DeactivatePopup);
        popup->ShowIcon("coins_3");
        return;
    }

    Characters::Buy(outfit, CoinDecreasedTriggerPoint::ProfileScreen);
    // Refresh has to follow Buy, since it reads the unlocked flag and the coins again. Buying does
    // not put the outfit on: that takes a separate tap on the select button.
    Refresh();
    onCoinCountChange.Raise();
    EventConstants::ItemsModified.Broadcast();
}

void OutFitPanel::SelectOutFit() {
    if (!IsOwned())
        return;
    Characters::StoreSelection(outfitId);
    // Marks this card itself, because ResetOutfitPanel skips the id it is given and clears only
    // the others.
    ShowSelected(true);
    onOutFitSelect.Raise(outfitId);
    // The home screen dresses its carpet for the runner who wears it.
    EventConstants::CharacterChange.Broadcast(outfitId);
}

// The caption needs both conditions: a worn outfit has nothing left to select, and SelectOutFit
// ignores one that is not owned.
void OutFitPanel::ShowSelected(bool selected) {
    selectedOutfitPanel->SetActive(selected);
    notSelectedOutFitPanel->SetActive(!selected);
    selectCaption->SetActive(!selected && IsOwned());
}

void OutfitScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("outfitPanels", outfitPanels);
    scene.Field("coinCount", coinCount);
}

void OutfitScreen::OnCreate() {
    OutFitPanel::onOutFitSelect.Add({this, &OutfitScreen::ResetOutfitPanel});
    OutFitPanel::onCoinCountChange.Add({this, &OutfitScreen::ShowCoins});
}

// Coins and unlocks may have changed while the screen was hidden, so the total and the cards are
// read afresh.
void OutfitScreen::OnEnable() {
    ShowCoins();
    for (const Ref<OutFitPanel>& panel : outfitPanels)
        panel->Refresh();
}

void OutfitScreen::ShowCoins() {
    coinCount->SetText(CountText(UserDetail::Profile().coinCount));
}

void OutfitScreen::ResetOutfitPanel(int id) {
    for (const Ref<OutFitPanel>& panel : outfitPanels)
        if (panel->OutfitId() != id)
            panel->deSelectOurFit();
}

} // namespace game
