#pragma once

#include "game/shop/upsell/BaseDynamicPopUp.h"

namespace engine::ui {
class Button;
}

namespace game {

class SorrikFeedCtaAnim;
class SorrikView;

/// Reminds a player who has feathers to feed the Sorrik: when he is asleep, and on a new day.
class SorrikFeedDynamicPopUp : public BaseDynamicPopUp {
public:
    SorrikFeedDynamicPopUp() : BaseDynamicPopUp(DpPopUpType::SorrikFeed) {}
    void ValidateAndEnqueue() override;

private:
    void OnCreate() override;
};

class SorrikFeedDynamicPopUpScreen : public DynamicPopUpScreen {
    void Bind(Binder& scene) override;
    void OnEnable() override;

    void ShowBird(bool isFed);
    void ShowButton(bool withTimer);
    void OnFeed();
    Routine StartTimer();

    Ref<Object> glow, darkTransparent, pricePanel, remainingTimeText;
    Ref<engine::ui::Button> petFeedButton;
    Ref<engine::ui::Text> featherCount, petFoodText, timerText;
    Ref<SorrikView> skeletonGraphic;
    Ref<SorrikFeedCtaAnim> ctaAnim;
};

} // namespace game
