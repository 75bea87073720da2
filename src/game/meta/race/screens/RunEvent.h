#pragma once

#include "game/meta/events/EventPopUp.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace game {

class RunEventPlayerProfile;
class RunEventScreen;
enum class MatchedType;

/// Announces the opponent.
class RunEventOpponentFoundYouUI : public EventChildScreen {
public:
    void SetType(MatchedType type);
    void Enable(Component& parentPanel) override;
    void Disable() override;
    void OnBackKeyPressed() override;

private:
    void Bind(Binder& scene) override;
    void OnInfoClick();

    Ref<engine::ui::Text> message;
    Ref<RunEventPlayerProfile> opponentProfile;
};

/// The race's main pop-up: the race panel, or the announcement of an opponent.
class RunEvent : public BaseEventPopUp {
public:
    // Showing it again replaces `onClose`.
    void Show(Action onClose);
    void ShowFound(Action onClose, MatchedType type);
    void Close() override;

private:
    void Bind(Binder& scene) override;
    void Open(EventChildScreen& screen, Action onClose);

    Ref<RunEventScreen> runEventScreen;
    Ref<RunEventOpponentFoundYouUI> foundScreen;
    EventChildSlot content;
    Action _onClose;
};

} // namespace game
