#pragma once

#include "engine/events/Callback.h"
#include "engine/storage/Files.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

/// What every stand-in needs: its switch, its way of answering, and its file under services/ in the data folder.
class StandIn {
public:
    explicit StandIn(std::string_view service) : service(service) {}

    Behaviour GetBehaviour() const { return Switchboard::Get(service); }
    bool IsRefusing() const { return Switchboard::IsRefusing(service); }
    /// In the next step, or much later when told to be slow.
    void Answer(engine::Action answer) const;

    std::filesystem::path File(std::string_view extension = ".json") const;
    template <class State>
    State Load() const {
        return engine::LoadJsonFile<State>(File()).value_or(State());
    }
    template <class State>
    void Save(const State& state) const {
        engine::SaveJsonFile(File(), state, engine::FileAccess::OwnerOnly);
    }
    /// A random id that is made on first use and kept in the service's file.
    std::string InstallationId() const;
    /// Adds a line, with the time in front, to the service's journal. Old lines are dropped in the end.
    void Record(const engine::Json& entry) const;

private:
    std::string service;
};

} // namespace platform::local
