/*
 * Fetches the remote configuration as soon as the component is created and answers the typed
 * getters from the values it got. `Get` is the one way to them.
 */
#include "game/backend/config/EngineRemoteConfigInit.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/devtools/Debugger.h"
#include "platform/RemoteConfigService.h"

namespace game {

REGISTER_COMPONENT(EngineRemoteConfigInit);

ConfigValue EngineRemoteConfigInit::Get(const std::string& key) {
    const auto reader = engine::FindSingleton<EngineRemoteConfigInit>();
    // Without a reader or without the key the text is empty, which the typed getters turn into 0
    // or false.
    const std::string* value = reader ? reader->values.Find(key) : nullptr;
    return {value ? *value : ""};
}

void EngineRemoteConfigInit::OnCreate() {
    platform::Services::RemoteConfig().Fetch({this, &EngineRemoteConfigInit::OnFetched});
}

void EngineRemoteConfigInit::OnStart() {
    Debugger::AddDebug("EngineRemoteConfigInit", {this, &EngineRemoteConfigInit::LogValues});
}

void EngineRemoteConfigInit::OnFetched(const std::optional<RemoteConfigInit::Values>& result) {
    IsFetched = result.has_value();
    // A failed fetch keeps the earlier values, although `IsFetched` turns false.
    values = result.value_or(values);
}

void EngineRemoteConfigInit::LogValues() {
    for (const auto& [key, value] : values)
        Log::Print("{}: {}", key, value);
}

} // namespace game
