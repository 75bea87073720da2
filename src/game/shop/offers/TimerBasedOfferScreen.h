#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/offers/StarterPackOffer.h"

namespace engine::ui {
class Button;
}

namespace game::InAppOffers {

/// A small button that leads back to a sale.
class BaseOfferButton : public Component {
public:
    void SetIcon(bool showMiniIcon);
    void ActivateButton(bool activate) { offerIconObject->SetActive(activate && allowMiniIcon); }
    void SetButtonCallBack(Action action);

protected:
    void Bind(Binder& scene) override;

private:
    Ref<engine::ui::Image> iconUi;
    engine::ui::Sprite iconsSprite;
    Ref<Object> offerIconObject;
    Ref<engine::ui::Button> iconButton;
    bool allowMiniIcon = false;
};

class TimerBasedOfferButton : public BaseOfferButton {
public:
    void SetTimerValue(std::string_view text);

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> countDownTimer;
};

/// A sale's screen with a countdown. It does not hold the pop-up queue while the store is open.
class TimerBasedOfferScreen : public OfferScreen {
public:
    void UpdateTimer(double seconds, Ref<TimerBasedOfferButton> button = {});
    static std::string FormatTime(double seconds);

private:
    void Bind(Binder& scene) override;
    void OnBuyClick() override;

    Ref<engine::ui::Text> countDownTimer;
};

} // namespace game::InAppOffers
