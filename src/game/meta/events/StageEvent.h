#pragma once

#include "game/backend/config/EngineRemoteConfigInit.h"
#include "game/meta/events/EventManager.h"

namespace game {

/// A stage event whose configuration is the record `Record`, under one key of the remote configuration.
template <class Record>
class StageEvent : public EventManagerLeaf {
public:
    /// Empty until it is fetched, and when the value is empty or malformed.
    const std::optional<Record>& Configuration() const { return configuration; }

    void FetchAndStoreConfig() override {
        configuration.reset();
        if (auto record = engine::ParseJson<Record>(EngineRemoteConfigInit::GetString(key)))
            configuration = std::move(*record);
    }

protected:
    explicit StageEvent(const char* key) : key(key) {}

private:
    const char* key;
    std::optional<Record> configuration;
};

} // namespace game
