#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Toggle;
}

namespace game {

/// English or Arabic, offered on the home screen until the first run.
class LanguageSelector : public ScreenBase {
public:
    static inline Event<> onlanguageChange;

    void ActivateLanguageSelector(Action onConfirm);
    void OnConfirmClick() { onConfirmCallBack(); }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { InIt(); }
    void InIt();
    void EnglishLanguageValChanged(bool isOn);

    Ref<engine::ui::Toggle> englishToggle, arabicToggle;
    Action onConfirmCallBack;
};

} // namespace game
