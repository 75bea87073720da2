/*
 * Lists the catalogue's offers as headers and cards under one scroll view. The scene supplies a
 * record per section with its title, colours, card prefab and scroll position; opening the tab
 * combines these with the catalogue into rows, and closing it destroys them. Opening and jumping
 * to a section both go through ShowAt, which scrolls and then starts the fade.
 */
#include "game/shop/screens/ShopOffersScreen.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/screens/OfferCards.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/shop/vip/Example01Scene.h"
#include "game/ui/framework/ScreenFactory.h"

namespace game {

REGISTER_COMPONENT(ShopOffersScreen);

void ShopOffersScreen::Bind(Binder& scene) {
    scene.RequiredValue("headerPrefab", headerPrefab);
    scene.Field("verticalScrollRect", verticalScrollRect);
    scene.Field("contentRoot", contentRoot);
    scene.Records("section", [this](Binder& record) {
        OfferSection which{};
        record.RequiredValue("of", which);
        // Creates the section's entry on first use; a second record for the same section would
        // overwrite the values of the first.
        Section& section = sections[which];
        record.RequiredValue("title", section.titleKey);
        record.RequiredValue("headerBg", section.headerBg);
        record.RequiredValue("headerColor", section.headerColor);
        record.RequiredValue("card", section.card);
        record.RequiredValue("scrollPosition", section.position);
    });
}

void ShopOffersScreen::Enable(ShopScreen&) {
    GetObject().SetActive(true);
    InstantiateItems();
    ShowAt(1);
}

void ShopOffersScreen::Disable() {
    DestroyRows(rows);
    GetObject().SetActive(false);
}

void ShopOffersScreen::ScrollTo(OfferSection section) {
    if (!sections.contains(section))
        throw std::out_of_range("section");
    // The position comes from the scene and is not computed from the rows. Adding, removing or
    // reordering sections therefore calls for new positions in the scene.
    ShowAt(sections.at(section).position);
}

void ShopOffersScreen::ShowAt(float position) {
    // Scroll first: the fade asks the view which row is the first in sight, and would otherwise
    // start from the old position.
    verticalScrollRect->SetVerticalPosition(position);
    PlayTransitionEffect(rows, *verticalScrollRect);
}

void ShopOffersScreen::OnVipPanelClick() {
    AudioManager::PlayButtonSound();
    ScreenFactory::Instance()->Activate<Example01Scene>();
}

Object& ShopOffersScreen::AddRow(const engine::Template& prefab) {
    return *rows.emplace_back(&prefab.Instantiate(contentRoot.Get()));
}

const ShopOffersScreen::Section& ShopOffersScreen::AddHeader(OfferSection which) {
    // Throws if the scene has no record for the section, so all six sections used by
    // InstantiateItems must be configured, even one whose catalogue list is empty. The returned
    // reference points into the map and stays valid while the entry exists.
    const Section& section = sections.at(which);
    AddRow(headerPrefab).Get<ShopHeader>()->Initialize(section.titleKey, section.headerBg, section.headerColor);
    return section;
}

template <class Card, class Entry>
void ShopOffersScreen::AddSection(OfferSection which, const std::vector<Entry>& entries) {
    const Section& section = AddHeader(which);
    for (const Entry& entry : entries)
        AddRow(section.card).template Get<Card>()->Initialize(entry);
}

void ShopOffersScreen::InstantiateItems() {
    // The calls below fix the order on screen, which differs from the order of the enum. An empty
    // list still gets its header.
    const MasterIapList& list = PurchaseController::Catalogue().masterIapList;
    // The VIP row has no catalogue entry. Its card is a plain prefab whose button opens the VIP
    // screen.
    AddRow(AddHeader(OfferSection::Vip).card).GetInChildren<engine::ui::Button>(true)->onClick.Add(OnVipPanelClick);
    AddSection<PremiumPack>(OfferSection::PremiumPurchase, list.iap_permanent_purchases);
    AddSection<ExcitingBundle>(OfferSection::ExcitingBundle, list.iap_bundles);
    AddSection<CoinPack>(OfferSection::CoinPack, list.coinPacks);
    AddSection<FeatherPack>(OfferSection::FeatherPack, list.featherPacks);
    AddSection<CarpetPack>(OfferSection::CarpetPack, list.carpetPacks);
}

} // namespace game
