#include "platform/AnalyticsService.h"

#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

using engine::Json;

/// Writes every event to a journal at once; nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService {
    void Start(engine::Callback<bool> ready) override {
        standIn.Answer({this, [this, ready] { ready(!standIn.IsRefusing()); }});
    }
    void EnableDebugLog() override { isVerbose = true; }
    void SetUserId(std::string_view id) override { standIn.Record(Json::Object({{"userId", id}})); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        standIn.Record(Json::Object({{"property", name}, {"value", value}}));
    }
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // Parameters sit beside the name: an event `finish` with `level` 3 becomes {"event":
        // "finish", "level": "3"}.
        Json entry = Json::Object({{"event", name}});
        for (const auto& [key, value] : parameters)
            entry.Set(key, value);
        standIn.Record(entry);
        // Only named events are echoed to the log; user ids and properties go to the record alone.
        if (isVerbose)
            engine::log::Info("Analytics: {}", entry.Dump());
    }
    void LogDesignEvent(std::string_view id) override { standIn.Record(Json::Object({{"designEvent", id}})); }

    StandIn standIn{"analytics"};
    bool isVerbose = false;
};

} // namespace

void InstallAnalytics() {
    Services::Provide<AnalyticsService>(std::make_unique<LocalAnalytics>());
}

} // namespace platform::local
