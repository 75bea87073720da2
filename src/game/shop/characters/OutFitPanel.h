#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Button;
}

namespace game {

/// A card that sells one outfit for coins. No screen has one: it stores no purchase and knows no character's lock.
class OutFitPanel : public Component {
public:
    static inline Event<int> onOutFitSelect;
    static inline Event<int> onOutfitPurchase;
    static inline Event<> onCoinCountChange;

    void BuyOutFit();
    void SelectOutFit();
    void deSelectOurFit() { ShowSelected(false); }
    int OutfitId() const { return outfitId; }

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void ShowSelected(bool selected);
    static void ReportCasualOutfit();

    int outfitId = 0;
    int coinCount = 0;
    Ref<engine::ui::Button> selectButton;
    Ref<Object> buyButton, buyButtonBG, selectedOutfitPanel, notSelectedOutFitPanel;
};

/// Keeps exactly one of its cards marked as selected.
class OutfitScreen : public Component {
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void ResetOutfitPanel(int id);

    std::vector<Ref<OutFitPanel>> outfitPanels;
};

} // namespace game
