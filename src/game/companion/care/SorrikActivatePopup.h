#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class SorrikView;

/// The quick way to feed the Sorrik, behind his speech bubble on the home screen.
class SorrikActivatePopup : public ScreenBase {
public:
    static inline Event<> OnFeedPetAction;

    /// Also feeds a bird that is still active, which renews his time.
    void OnUseBtnClick();
    void Close();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { OnSorrikActivate(false); }

    void OnSorrikActivate(bool state);
    Routine StartCountdown(int seconds);

    Ref<Object> useBtn, timerPanel;
    Ref<engine::ui::Image> timerFiller;
    Ref<engine::ui::Text> timerTxt, sorrikMsg, sorrikFoodCount;
    Ref<SorrikView> skeletonGraphic;
};

} // namespace game
