#pragma once

#include "game/ui/framework/PopupBase.h"

namespace game {

/// A message with one button.
class PopUp : public PopupBase {
public:
    /// The one that is showing, so open it through the factory first.
    static Ref<PopUp> GetInstance() { return engine::FindComponent<PopUp>(); }

    void SetPopup(std::string_view message) { warningMessage->SetText(message); }
    virtual void SetPopup(std::string_view message, Action action);
    /// Runs the action, and leaves the pop-up open.
    virtual void OnPopupButtonPressed() { popupAction(); }
    void OkayButtonPreesed();

protected:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> warningMessage;
    Action popupAction;
};

} // namespace game
