#pragma once

#include "engine/storage/Json.h"
#include "game/Engine.h"
#include "game/backend/config/RcConstant.h"

namespace game {

/// One value of the remote configuration; what is absent or malformed reads as empty, 0 or false.
struct ConfigValue {
    std::string StringValue;

    std::int64_t LongValue() const { return engine::Json(StringValue).AsInteger().value_or(0); }
    int IntValue() const { return engine::FromJson<int>(StringValue).ValueOr(0); }
    double DoubleValue() const { return engine::Json(StringValue).AsReal().value_or(0); }
    bool BooleanValue() const { return engine::Json(StringValue).AsBool().value_or(false); }
};

/// Fetches the remote configuration once the back-end services are ready, and answers with the defaults until then.
/// To wait for it: `co_await engine::Until(RemoteConfigInit::IsFetchComplete);`
class RemoteConfigInit : public Component {
public:
    using Values = engine::OrderedMap<std::string, std::string>;

    static Ref<RemoteConfigInit> Instance() { return engine::FindSingleton<RemoteConfigInit>(); }

    static bool IsFetchComplete();
    static ConfigValue GetData(const std::string& key);
    /// A JSON value as a record. Empty when the value is, and, with a warning, when it is malformed.
    template <class T>
    static std::optional<T> GetRecord(const std::string& key) {
        const std::string text = GetData(key).StringValue;
        if (text.empty())
            return std::nullopt;
        engine::Result<T> record = engine::ParseJson<T>(text);
        if (record)
            return std::move(*record);
        engine::log::Warning("The remote value \"{}\" is malformed: {}", key, record.Error());
        return std::nullopt;
    }
    /// Logs the value of every key that has a default.
    void FetchedData() const;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void Fetch();
    void OnFetched(const std::optional<Values>& result);

    Values defaults;
    std::optional<Values> fetched;
};

} // namespace game
