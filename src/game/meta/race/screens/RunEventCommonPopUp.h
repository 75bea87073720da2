#pragma once

#include "game/meta/events/EventPopUp.h"
#include "game/meta/race/RunEventMessageController.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace game {

class RunEventCommonPopUp;

class RunEventCommonPopUpScreen : public ScreenBase {
public:
    void SetMessage(const EventMessage& message, MessageType type);
    /// Like its buttons, so that whatever waits for the pop-up goes on.
    void OnBackKeyPressed() override;

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Text> header, description;
    /// One for each `MessageType`.
    std::vector<Ref<Object>> pictures;
    Ref<RunEventCommonPopUp> _parentPopUp;
};

/// The pop-up for the race's messages.
class RunEventCommonPopUp : public BaseEventPopUp {
public:
    void SetMessage(const EventMessage& message, MessageType type) { popUpScreen->SetMessage(message, type); }
    void Show(Action onClose);
    void Close() override;

private:
    void Bind(Binder& scene) override;

    Ref<RunEventCommonPopUpScreen> popUpScreen;
    Action _onClose;
};

} // namespace game
