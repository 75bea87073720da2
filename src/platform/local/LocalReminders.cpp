/*
 * Keeps reminders as plain data: the schedule is one state object in memory, and scheduling or
 * cancelling changes it and then writes it to services/reminders.json. No code here fires a
 * reminder; the constructor instead reads one id from a second file and looks it up in the loaded
 * schedule, and OpenedFrom reports what it found. Channel names go into the same state without a
 * save of their own, so they reach the file with the next change to the schedule.
 */
#include "platform/ReminderService.h"

#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

// Adds no data to Reminder, only the way to store it, so copying one back to a plain Reminder
// loses nothing.
struct StoredReminder : Reminder {
    void Fields(engine::JsonFields& f) {
        std::string time = fireTime.Format();
        double repeatSeconds = repeatInterval.TotalSeconds();
        f("id", id)("title", title)("text", text)("channel", channel)("smallIcon", smallIcon);
        f("intentData", intentData)("fireTime", time)("repeatSeconds", repeatSeconds);
        // Time and interval travel through the locals above as text and seconds, and only a read
        // copies them back.
        if (!f.IsReading())
            return;
        // Text that does not parse gives a default DateTime, so the entry is still loaded.
        fireTime = engine::DateTime::Parse(time).value_or(engine::DateTime());
        repeatInterval = engine::TimeSpan::FromSeconds(repeatSeconds);
    }
};

/// Keeps the schedule in services/reminders.json. A reminder's id in services/reminders.open.json makes the next
/// launch one from that reminder.
class LocalReminders final : public ReminderService {
public:
    LocalReminders() {
        const std::filesystem::path tap = standIn.File(".open.json");
        const auto id = engine::LoadJsonFile<int>(tap);
        if (!id)
            return;
        // Removed before the lookup, so the id counts for one launch only, even when no stored
        // reminder matches it.
        engine::RemoveFile(tap);
        if (const auto found = std::ranges::find(state.scheduled, *id, &Reminder::id); found != state.scheduled.end())
            opener = *found;
    }

private:
    struct State {
        int lastId = 0;
        engine::OrderedMap<std::string, std::string> channels;
        std::vector<StoredReminder> scheduled;

        void Fields(engine::JsonFields& f) { f("lastId", lastId)("channels", channels)("scheduled", scheduled); }
    };

    void RegisterChannel(const ReminderChannel& channel) override { state.channels[channel.id] = channel.name; }

    int Schedule(const Reminder& reminder) override {
        // The id is used up and saved even when the switch refuses: with lastId at 4, a refused
        // call still returns 5, stores no reminder, and the next call returns 6.
        ++state.lastId;
        if (!standIn.IsRefusing())
            state.scheduled.emplace_back(StoredReminder{reminder}).id = state.lastId;
        standIn.Save(state);
        return state.lastId;
    }

    void Cancel(int id) override {
        if (std::erase_if(state.scheduled, [id](const Reminder& reminder) { return reminder.id == id; }) > 0)
            standIn.Save(state);
    }

    void CancelAll() override {
        // The exchange empties the list and hands back the old one, so the file is written only if
        // there was something to cancel. lastId stays, so old ids are not given out again.
        if (!std::exchange(state.scheduled, {}).empty())
            standIn.Save(state);
    }

    std::vector<Reminder> Scheduled() const override { return {state.scheduled.begin(), state.scheduled.end()}; }
    std::optional<Reminder> OpenedFrom() const override { return opener; }

    // Has to stay above the state, which is loaded through it.
    StandIn standIn{"reminders"};
    State state = standIn.Load<State>();
    std::optional<Reminder> opener;
};

} // namespace

void InstallReminders() {
    Services::Provide<ReminderService>(std::make_unique<LocalReminders>());
}

} // namespace platform::local
