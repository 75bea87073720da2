/*
 * Reads three texts, each in English and Arabic, from the scene, and passes the one chosen by a
 * message type to the common pop-up.
 */
#include "game/meta/race/RunEventMessageController.h"

#include "engine/scene/Binder.h"
#include "game/meta/race/RunEventCanvasController.h"
#include "game/meta/race/RunEventManager.h"

#include <stdexcept>

namespace game {

REGISTER_COMPONENT(RunEventMessageController);

void RunEventMessageController::Bind(Binder& scene) {
    // All records of an element write into the same message, so if there are several, the last one
    // read stays.
    const auto read = [&scene](std::string_view element, EventMessage& message) {
        scene.Records(element, [&message](Binder& record) {
            record.RequiredValue("englishHeader", message.english.header);
            record.RequiredValue("englishDescription", message.english.description);
            record.RequiredValue("arabicHeader", message.arabic.header);
            record.RequiredValue("arabicDescription", message.arabic.description);
        });
    };
    read("highScoreBrokeMessage", eventMessage.highScoreBrokeMessage);
    read("highScoreCreatedMessage", eventMessage.highScoreCreatedMessage);
    read("notPlayedMessage", eventMessage.notPlayedMessage);
}

// `Warning` maps to the message named `notPlayedMessage`. There is no default case, which lets
// compilers warn about a new type without a branch.
const EventMessage& RunEventMessageController::GetMessage(MessageType type) const {
    switch (type) {
        case MessageType::Warning: return eventMessage.notPlayedMessage;
        case MessageType::HighScoreBroke: return eventMessage.highScoreBrokeMessage;
        case MessageType::HighScoreCreated: return eventMessage.highScoreCreatedMessage;
    }
    // Reached by a value outside the enumeration, such as one cast from an integer.
    throw std::out_of_range("type");
}

void RunEventMessageController::ShowMessage(MessageType type, Action onClose) const {
    _runEventManager->CanvasController().ShowCommonPopUp(GetMessage(type), type, std::move(onClose));
}

} // namespace game
