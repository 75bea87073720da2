#pragma once

#include "game/meta/race/RunEventBaseController.h"

namespace game {

enum class MessageType { Warning, HighScoreBroke, HighScoreCreated };

struct RawMessage {
    std::string header, description;
};

struct EventMessage {
    RawMessage arabic, english;
};

struct RunEventMessage {
    EventMessage highScoreBrokeMessage, highScoreCreatedMessage, notPlayedMessage;
};

/// Holds what the race has to tell the player, in both languages.
class RunEventMessageController : public RunEventBaseController {
public:
    const EventMessage& GetMessage(MessageType type) const;
    void ShowMessage(MessageType type, Action onClose = {}) const;

private:
    void Bind(Binder& scene) override;

    RunEventMessage eventMessage;
};

} // namespace game
