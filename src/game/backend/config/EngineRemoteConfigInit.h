#pragma once

#include "game/backend/config/RemoteConfigInit.h"

namespace game {

/// The stage events' reader of the remote configuration. It has no defaults and waits for no other service.
class EngineRemoteConfigInit : public Component {
public:
    static inline Global<bool> IsFetched;

    static std::string GetString(const std::string& key) { return Get(key).StringValue; }
    static int GetInt(const std::string& key) { return Get(key).IntValue(); }
    static std::int64_t GetLong(const std::string& key) { return Get(key).LongValue(); }
    static float GetFloat(const std::string& key) { return static_cast<float>(Get(key).DoubleValue()); }
    static bool GetBool(const std::string& key) { return Get(key).BooleanValue(); }

private:
    static ConfigValue Get(const std::string& key);

    void OnCreate() override;
    void OnStart() override;
    void OnFetched(const std::optional<RemoteConfigInit::Values>& result);
    void LogValues();

    RemoteConfigInit::Values values;
};

} // namespace game
