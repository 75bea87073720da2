/*
 * Serves remote values with defaults from the scene behind them. `Bind` collects the defaults, the
 * `FirebaseInit` event starts the fetch, and a successful result is stored and announced by
 * `RemoteConfigFetched`. `GetData` looks in the fetched values first and then in the defaults, key
 * by key.
 */
#include "game/backend/config/RemoteConfigInit.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "platform/RemoteConfigService.h"

namespace game {

REGISTER_COMPONENT(RemoteConfigInit);

bool RemoteConfigInit::IsFetchComplete() {
    const Ref<RemoteConfigInit> config = Instance();
    // Also false after a failed fetch, since only a success fills `fetched`.
    return config && config->fetched;
}

ConfigValue RemoteConfigInit::GetData(const std::string& key) {
    const Ref<RemoteConfigInit> config = Instance();
    if (!config)
        return {};
    const std::string* value = config->fetched ? config->fetched->Find(key) : nullptr;
    // Tests for a missing key, not for an empty text: a value fetched as "" still wins over the
    // default.
    if (!value)
        value = config->defaults.Find(key);
    return {value ? *value : ""};
}

void RemoteConfigInit::Bind(Binder& scene) {
    scene.Records("default", [this](Binder& entry) {
        std::string key, value;
        entry.RequiredValue("key", key);
        entry.RequiredValue("value", value);
        // Trimmed before the duplicate check, so " run_event" and "run_event" count as the same
        // key.
        key = std::string(engine::Trim(key));
        if (defaults.contains(key))
            entry.Fail(fmt::format("\"{}\" has a default already", key));
        defaults[key] = engine::Trim(value);
    });
}

void RemoteConfigInit::OnCreate() {
    // Only the single instance listens; a further one removes itself and never fetches.
    if (Instance().Get() == this)
        EventConstants::FirebaseInit.AddListener({this, &RemoteConfigInit::Fetch});
    else
        DestroyComponent();
}

void RemoteConfigInit::Fetch() {
    platform::Services::RemoteConfig().Fetch({this, &RemoteConfigInit::OnFetched});
}

void RemoteConfigInit::OnFetched(const std::optional<Values>& result) {
    Log::Print("remoteConfig : fetch completed");
    Log::Print("{} fetched", result ? "Success" : "failed");
    if (result) {
        // Stored before the broadcast, so that listeners already read the new values.
        fetched = result;
        EventConstants::RemoteConfigFetched.Broadcast();
    }
    // Runs after a failure too, and then logs what callers will get.
    FetchedData();
}

void RemoteConfigInit::FetchedData() const {
    for (const auto& entry : defaults)
        Log::Print("[ConfigValue] ::: {}: {}", entry.first, GetData(entry.first).StringValue);
}

} // namespace game
