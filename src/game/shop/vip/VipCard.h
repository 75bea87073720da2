/*
 * Declares the card's state, in which two numbers belong together: Bind reads `iapIndex` from the
 * scene and derives `vipType` from it, so neither should change alone.
 */
#pragma once

#include "game/Engine.h"

namespace game {

class PriceButtons;

/// One tier on the VIP screen.
class VipCard : public Component {
public:
    void OnBuyButtonClicked(int index);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshButtons();
    void OnSubscriptionSuccess(bool isSuccess);
    void ReportTier() const;
    static void ReportAdRemoval();

    int vipType = 0;
    int iapIndex = 0;
    Ref<PriceButtons> buyButton;
    Ref<Object> activeMark;
};

} // namespace game
