#pragma once

#include "game/shop/upsell/DynamicPopUpData.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class DynamicPopUpScreen;

class IDynamicPopUp {
public:
    virtual void ShowPopUp(Action onClose) = 0;

protected:
    ~IDynamicPopUp() = default;
};

/// The top of an upsell's template: opens its screen, and reports when that is done with.
class DynamicPopUp : public Component, public IDynamicPopUp {
public:
    void Initialize(const DynamicPopUpPanel& panel, DpPopUpType type);
    void ShowPopUp(Action onClose) override;
    void Close();
    /// Hides it, but keeps whoever waits for it waiting.
    void DisableUi();

    Ref<DynamicPopUpScreen> PopUpScreen() const { return popUpScreen; }

    DynamicPopUpPanel popUpData;
    DpPopUpType popUpType{};

private:
    void Bind(Binder& scene) override;

    Ref<DynamicPopUpScreen> popUpScreen;
    Action closed;
};

/// What the upsells' screens share: a heading and a description from remote configuration, and the ways out.
class DynamicPopUpScreen : public ScreenBase {
public:
    virtual void Initialize(DynamicPopUp& parent);
    void OnBackKeyPressed() override;
    void OnClose();

protected:
    /// Offers `OnClose`, and `OnButtonClick`, which only the upgrade offer may use: it leads on to the shop.
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<DynamicPopUp> ParentPanel;

private:
    void ShowTexts();
    void OnMainButtonClick();

    Ref<engine::ui::Text> heading, description;
};

} // namespace game
