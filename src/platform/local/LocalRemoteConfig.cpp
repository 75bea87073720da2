#include "platform/RemoteConfigService.h"

#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

constexpr char SHIPPED_VALUES[] = "settings/remote_config.json";

/// Serves the shipped values, overridden by those in services/config.json. It works offline too.
class LocalRemoteConfig final : public RemoteConfigService {
    using Source = engine::OrderedMap<std::string, engine::Json>;

    void Fetch(engine::Callback<const std::optional<Values>&> done) override {
        standIn.Answer({this, [this, done] { done(standIn.IsRefusing() ? std::nullopt : std::optional(Read())); }});
    }

    Values Read() const {
        Values values;
        for (const Source& source : {engine::LoadJsonAsset<Source>(SHIPPED_VALUES), standIn.Load<Source>()})
            for (const auto& [key, value] : source)
                values[key] = value.IsNull() ? "" : value.AsText().value_or(value.Dump());
        return values;
    }

    StandIn standIn{"config"};
};

} // namespace

void InstallRemoteConfig() {
    Services::Provide<RemoteConfigService>(std::make_unique<LocalRemoteConfig>());
}

} // namespace platform::local
