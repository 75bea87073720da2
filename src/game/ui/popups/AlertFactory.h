#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// A plain dialog of the authoring tools.
class AlertInfo : public Component {
public:
    void Init(std::string_view message);
    void Init(std::string_view message, Callback<const std::string&> newCallback);
    /// Leaves the dialog open.
    void OnBtnPressed() { callback("Yeah"); }
    void OnBackBtnPressed();

private:
    void Bind(Binder& scene) override;

    Callback<const std::string&> callback;
    Ref<engine::ui::Text> msgLbl;
};

/// The message and confirmation dialogs of an authoring tool's scene.
class AlertFactory : public Component {
public:
    static Ref<AlertFactory> Instance() { return engine::FindSingleton<AlertFactory>(); }

    void DisplayAlert(std::string_view message);
    void DisplayConfirmation(std::string_view message, Callback<const std::string&> callback);

private:
    void Bind(Binder& scene) override;

    Ref<AlertInfo> alertDialog, confirmation;
};

} // namespace game
