#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

/// A panel of coin points for the revive screen. Its buttons start no purchase, so that screen does not include it.
class HandleIAPINRevive : public Component {
public:
    void PurchaseItem(int pointIndex);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowView();
    Routine WatchConnection();
    Routine ShowLoadingForAWhile();
    void HideLoading();
    void OnPurchased(int coins, int headStarts, const std::string& iapData);

    std::vector<Ref<engine::ui::Text>> coinValue, headValue, iapValue;
    std::vector<Ref<engine::ui::Button>> buttons;
    Ref<Object> offlineText, blackPanelS;
    int index = 0;
    bool loadingScreenEnabled = false;
};

} // namespace game
