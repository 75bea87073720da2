#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

/// A card that sells one outfit for coins and puts it on. An outfit is how one of the characters dresses, so it is
/// owned, and locked, exactly as that character is.
class OutFitPanel : public Component {
public:
    static inline Event<int> onOutFitSelect;
    static inline Event<int> onOutfitPurchase;
    static inline Event<> onCoinCountChange;

    void BuyOutFit();
    void SelectOutFit();
    void deSelectOurFit() { ShowSelected(false); }
    int OutfitId() const { return outfitId; }
    /// Shows what the profile says of the outfit: its price, its lock, or whether it is worn.
    void Refresh();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void ShowSelected(bool selected);
    bool IsOwned() const;

    int outfitId = 0;
    Ref<engine::ui::Button> selectButton;
    Ref<engine::ui::Text> outfitCostText;
    Ref<Object> buyButton, buyButtonBG, lockedButton, selectCaption, selectedOutfitPanel, notSelectedOutFitPanel;
};

/// The outfit cards, of which exactly one is marked as worn.
class OutfitScreen : public ScreenBase {
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnEnable() override;
    void ResetOutfitPanel(int id);
    void ShowCoins();

    std::vector<Ref<OutFitPanel>> outfitPanels;
    Ref<engine::ui::Text> coinCount;
};

} // namespace game
