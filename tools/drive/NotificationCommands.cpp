// Reminders and push messages, handed to their stand-ins as the device would.

#include "drive/Command.h"
#include "drive/State.h"
#include "platform/ReminderService.h"
#include "platform/local/StandIn.h"

namespace drive {

namespace {

using engine::Json;
using platform::local::StandIn;

// Seconds that a push message may lie in the inbox before the command gives up.
constexpr float DELIVERY_PATIENCE = 5;

Json Reminders() {
    Json texts = Json::Array();
    for (const platform::Reminder& reminder : platform::Services::Reminders().Scheduled())
        texts.Add(reminder.text);
    return Json::Object({{"count", texts.Items().size()}, {"texts", texts}});
}

void OpenFromReminder(Call& call) {
    const double place = call.Number("a reminder's place in the schedule");
    call.driver.GetWorld();
    const auto scheduled = platform::Services::Reminders().Scheduled();
    // Places count from 1, so place 1 is index 0 below. Checking the number before the cast keeps
    // zero, negative and too large places away from the index.
    if (place < 1 || place > static_cast<double>(scheduled.size()))
        throw Failure("{} reminders are scheduled", scheduled.size());
    // The id is written before the relaunch, so that it is already in place when the game starts.
    engine::SaveJsonFile(StandIn("reminders").File(".open.json"), scheduled[static_cast<std::size_t>(place) - 1].id);
    call.driver.Relaunch();
}

void Push(Call& call) {
    // Must keep the order of the words in the next line, since their index is compared with these
    // values.
    enum Manner { ARRIVE, OPEN, LAUNCH };
    const int manner = call.Choice({"arrive", "open", "launch"});
    // The data is checked before anything is written, so a malformed message leaves no inbox file
    // behind.
    const auto data = Json::Parse(call.Rest());
    if (!data || !data->IsObject())
        throw Failure("expected the message's data as a JSON object");
    call.driver.GetWorld();

    const std::filesystem::path inbox = StandIn("push").File(".inbox.json");
    engine::SaveJsonFile(inbox, Json::Array({Json::Object({{"data", *data}, {"opened", manner != ARRIVE}})}));
    if (manner == LAUNCH)
        call.driver.Relaunch();
    // The message counts as delivered once its inbox file is gone. For "launch" the wait begins
    // after the game has started anew.
    if (!call.driver.WaitUntil([&] { return !engine::FileExists(inbox); }, DELIVERY_PATIENCE))
        throw Failure("the game is not registered for push messages");
}

const bool registered =
    RegisterState("reminders", Reminders) && RegisterCommands({{"reminder", OpenFromReminder}, {"push", Push}});

} // namespace

} // namespace drive
