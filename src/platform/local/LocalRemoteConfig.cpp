#include "platform/RemoteConfigService.h"

#include "engine/dates/DateTime.h"
#include "platform/local/Install.h"
#include "platform/local/StandIn.h"

namespace platform::local {

namespace {

constexpr char SHIPPED_VALUES[] = "settings/remote_config.json";
constexpr char DAILY_VALUES[] = "settings/remote_config_days.json";
constexpr char FIRST_DAY_EXTENSION[] = ".since";

using engine::DateTime;

std::string WithDates(std::string text, DateTime today) {
    for (const auto& [mark, day] : {std::pair{std::string_view("{today}"), today}, {"{tomorrow}", today.AddDays(1)}})
        for (std::size_t at = 0; (at = text.find(mark)) != text.npos;)
            text.replace(at, mark.size(), day.Format("yyyy-MM-dd HH:mm:ss"));
    return text;
}

/// Serves the shipped values, then today's, then those in services/config.json, each overriding the last. It works
/// offline too.
class LocalRemoteConfig final : public RemoteConfigService {
    using Source = engine::OrderedMap<std::string, engine::Json>;

    void Fetch(engine::Callback<const std::optional<Values>&> done) override {
        standIn.Answer({this, [this, done] { done(standIn.IsRefusing() ? std::nullopt : std::optional(Read())); }});
    }

    Values Read() const {
        Values values;
        const DateTime today = engine::WallClock::Now().Date();
        for (const Source& source :
             {engine::LoadJsonAsset<Source>(SHIPPED_VALUES), ValuesOf(today), standIn.Load<Source>()})
            for (const auto& [key, value] : source)
                values[key] = value.IsNull() ? "" : WithDates(value.AsText().value_or(value.Dump()), today);
        return values;
    }

    /// As an operator would, it runs one campaign a day in turn, and none on a player's first launch.
    Source ValuesOf(DateTime today) const {
        if (!firstDay)
            engine::WriteFile(standIn.File(FIRST_DAY_EXTENSION), today.Format());
        const auto days = engine::LoadJsonAsset<std::vector<Source>>(DAILY_VALUES);
        return firstDay && !days.empty() ? days.at(std::abs((today - *firstDay).Days()) % days.size()) : Source();
    }

    /// A damaged record is set aside, and the campaigns start over as on a first launch.
    std::optional<DateTime> ReadFirstDay() const {
        const std::optional<std::string> text = engine::ReadFile(standIn.File(FIRST_DAY_EXTENSION));
        const std::optional<DateTime> day = DateTime::Parse(text.value_or(""));
        if (text && !day)
            engine::SetFileAside(standIn.File(FIRST_DAY_EXTENSION), "it holds no date");
        return day;
    }

    StandIn standIn{"config"};
    /// Empty all through the first launch.
    const std::optional<DateTime> firstDay = ReadFirstDay();
};

} // namespace

void InstallRemoteConfig() {
    Services::Provide<RemoteConfigService>(std::make_unique<LocalRemoteConfig>());
}

} // namespace platform::local
