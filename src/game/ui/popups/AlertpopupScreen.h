#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// Asks before quitting the game, or before restarting or leaving a run.
class AlertpopupScreen : public ScreenBase {
public:
    /// The player has confirmed leaving a run.
    static inline Event<> onTutorilaExit;

    /// The question about quitting the game.
    void DisplayLocalizedMessage();
    /// `type` is 1 for a restart and 2 for leaving the run.
    void SetMessage(const std::string& messageKey, int type);
    void OnyesButtonPress();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void Ask(std::string_view title, std::string_view message, std::string_view yes, std::string_view no);
    static void LeaveRun();

    Ref<engine::ui::Text> titleMessage, alertMessage, exitButton, NoButtonText;
};

} // namespace game
