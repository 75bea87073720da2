#include "platform/PushService.h"

#include "engine/time/Delay.h"
#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

constexpr float INBOX_INTERVAL = 2;

/// Delivers the messages that are put in services/push.inbox.json, as `[{"data": {...}, "opened": false}]`.
class LocalPush final : public PushService {
    struct Letter : PushMessage {
        void Fields(engine::JsonFields& f) { f("data", data)("opened", opened); }
    };

    void Register() override {
        if (standIn.IsRefusing())
            return;
        standIn.Answer({this, [this] { onToken.Raise(standIn.InstallationId()); }});
        // Without this, a second `Register` would leave two polls running.
        engine::CancelCall({this, &LocalPush::EmptyInbox});
        engine::CallRepeating(0, INBOX_INTERVAL, {this, &LocalPush::EmptyInbox}, engine::Timeline::Real);
    }

    void EmptyInbox() {
        const std::filesystem::path inbox = standIn.File(".inbox.json");
        const auto letters = engine::LoadJsonFile<std::vector<Letter>>(inbox);
        // When nothing could be loaded, the next poll tries again.
        if (!letters)
            return;
        // Removed before the messages go out, so a listener that throws cannot make them arrive
        // again.
        engine::RemoveFile(inbox);
        for (const Letter& letter : *letters)
            onMessage.Raise(letter);
    }

    StandIn standIn{"push"};
};

} // namespace

void InstallPush() {
    Services::Provide<PushService>(std::make_unique<LocalPush>());
}

} // namespace platform::local
