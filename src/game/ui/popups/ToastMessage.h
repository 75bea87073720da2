#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Group;
class Text;
} // namespace engine::ui

namespace game {

/// A line that drifts up and fades, in game time.
class ToastMessage : public Component {
public:
    virtual void ShowMessage(std::string_view text);
    /// Replaces what runs when the toast has gone.
    void RemindOnComplete(Action action) { onComplete = std::move(action); }
    void Activate() { GetObject().SetActive(true); }
    void Deactivate();

protected:
    void Bind(Binder& scene) override;
    /// Springs up, stays for a while and shrinks away.
    void PopIn();

    Ref<engine::ui::Text> messageText;

private:
    void PopOut();

    Ref<engine::ui::Group> canvasGroup;
    Vec2 initialPosition{0};
    Action onComplete;
};

/// A mission or a challenge has moved on.
class MCToastMessage : public ToastMessage {
public:
    void ShowMessage(std::string_view text) override;
};

/// The Sorrik is on its way; the text is the markup's.
class SorrikIncomingToast : public ToastMessage {
public:
    void ShowMessage(std::string_view) override { PopIn(); }
};

} // namespace game
