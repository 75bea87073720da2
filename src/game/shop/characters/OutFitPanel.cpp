#include "game/shop/characters/OutFitPanel.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/hud/run/InformationPopup.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/framework/PopupFactory.h"

namespace game {

REGISTER_COMPONENT(OutFitPanel);
REGISTER_COMPONENT(OutfitScreen);

namespace {

constexpr int CASUAL_OUTFIT = 2;
constexpr double ACHIEVED = 100;

void DeactivatePopup() {
    PopupFactory::Instance()->Deactivate<InformationPopup>();
}

} // namespace

void OutFitPanel::Bind(Binder& scene) {
    scene.RequiredValue("outfitId", outfitId);
    scene.RequiredValue("coinCount", coinCount);
    scene.Field("buyButton", buyButton);
    scene.Field("buyButtonBG", buyButtonBG);
    scene.Field("selectedOutfitPanel", selectedOutfitPanel);
    scene.Field("notSelectedOutFitPanel", notSelectedOutFitPanel);
    selectButton = engine::ui::BindClick(scene, "selectButton", {this, &OutFitPanel::SelectOutFit});
}

void OutFitPanel::OnCreate() {
    buyButton->Add<engine::ui::PointerTrigger>().onTap.Add({this, &OutFitPanel::BuyOutFit});
}

void OutFitPanel::BuyOutFit() {
    AudioManager::PlayButtonSound();
    UserData& profile = UserDetail::Profile();
    if (profile.coinCount < coinCount) {
        PopupFactory::Instance()->Activate<InformationPopup>()->SetPopup(" You don't have enough coins",
                                                                         DeactivatePopup);
        return;
    }

    UserDetail::SpendCoins(coinCount, CoinDecreasedTriggerPoint::ProfileScreen);
    buyButton->SetActive(false);
    buyButtonBG->SetActive(false);
    selectButton->SetInteractable(true);
    onCoinCountChange.Raise();
    if (outfitId == CASUAL_OUTFIT)
        ReportCasualOutfit();
}

void OutFitPanel::ReportCasualOutfit() {
    UserDetail::Profile().casualOutfitPurchasePendingToUpdate = 1;
    AchievementManager::ReportAchievement(AchievementIds::Purchase_Casual_Outfit, ACHIEVED,
                                          [](const std::string&, bool success) {
                                              if (success)
                                                  UserDetail::Profile().casualOutfitPurchasePendingToUpdate = 0;
                                          });
}

void OutFitPanel::SelectOutFit() {
    Characters::StoreSelection(outfitId);
    ShowSelected(true);
    onOutFitSelect.Raise(outfitId);
}

void OutFitPanel::ShowSelected(bool selected) {
    selectedOutfitPanel->SetActive(selected);
    notSelectedOutFitPanel->SetActive(!selected);
}

void OutfitScreen::Bind(Binder& scene) {
    scene.Field("outfitPanels", outfitPanels);
}

void OutfitScreen::OnCreate() {
    OutFitPanel::onOutFitSelect.Add({this, &OutfitScreen::ResetOutfitPanel});
}

void OutfitScreen::ResetOutfitPanel(int id) {
    for (const Ref<OutFitPanel>& panel : outfitPanels)
        if (panel->OutfitId() != id)
            panel->deSelectOurFit();
}

} // namespace game
