#pragma once

// A record lists its fields once, for reading and for writing:
//
//     struct Reward {
//         int coins = 0;
//         std::vector<Item> items;
//         void Fields(engine::JsonFields& f) { f("coins", coins)("items", items); }
//     };
//
// A field may be a number, a bool, a string, an enum, a `Json`, a record, or an optional, shared_ptr, vector or map
// (`OrderedMap` keeps the order) of these. Null or missing leaves a field as it is; unknown members are ignored.

#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "engine/storage/JsonValue.h"

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Enums are written as their numbers, and read from a number or an enumerator's name.
template <class T>
Json ToJson(const T& value);

/// Reads over what `value` holds. On a mismatch `error` tells where, and `value` may be partly read.
template <class T>
bool ReadJson(const Json& json, T& value, std::string& error);

namespace detail {

template <class T>
concept JsonCount = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads any value, and returns false when it had to be mended to fit [lowest, the type's largest].
template <JsonCount T>
bool ReadCount(const Json& json, T& value, T lowest) {
    constexpr T LARGEST = std::numeric_limits<T>::max();
    if constexpr (std::is_integral_v<T>) {
        if (const auto number = json.AsInteger()) {
            const bool fits = std::cmp_greater_equal(*number, lowest) && std::in_range<T>(*number);
            value = fits ? static_cast<T>(*number) : std::cmp_less(*number, lowest) ? lowest : LARGEST;
            return fits;
        }
    }
    const std::optional<double> number = json.AsReal();
    // A whole count cannot have come out of a fraction, so the fraction is the damage.
    const double read = !number ? lowest : std::is_integral_v<T> ? std::trunc(*number) : *number;
    value = read <= lowest ? lowest : read >= LARGEST ? LARGEST : static_cast<T>(read);
    return number && !std::is_integral_v<T> && lowest <= read && read <= LARGEST;
}

} // namespace detail

class JsonCounts;

/// What a record's `Fields` is given.
class JsonFields {
public:
    explicit JsonFields(Json& target) : target(&target) {}
    JsonFields(const Json& source, std::string& error) : source(&source), error(&error) {}

    template <class T>
    JsonFields& operator()(std::string_view name, T& value) {
        if (target)
            target->Set(name, ToJson(value));
        else if (error->empty() && !ReadJson((*source)[name], value, *error))
            error->insert(0, std::string(name) + ": ");
        return *this;
    }
    /// A number that is never below `lowest`, such as a count of what a player owns, which a damaged or hand-edited
    /// file may hold as anything. It reads as its whole part held to [lowest, the type's largest], and what is no
    /// number at all as `lowest`; so mended, its name goes into `mended`, and the record reads on.
    template <detail::JsonCount T>
    JsonFields& Count(std::string_view name, T& value, std::vector<std::string>& mended, T lowest = 0) {
        if (target)
            target->Set(name, ToJson(value));
        else if (const Json& json = (*source)[name]; !json.IsNull() && !detail::ReadCount(json, value, lowest))
            mended.emplace_back(name);
        return *this;
    }
    /// `Count` for a run of fields: `f.Counts(mended)("coins", coins)("lamps", lamps);`
    JsonCounts Counts(std::vector<std::string>& mended, int lowest = 0);
    bool IsReading() const { return source != nullptr; }

private:
    Json* target = nullptr;
    const Json* source = nullptr;
    std::string* error = nullptr;
};

class JsonCounts {
public:
    JsonCounts(JsonFields& fields, std::vector<std::string>& mended, int lowest)
        : fields(fields), mended(mended), lowest(lowest) {}

    template <detail::JsonCount T>
    JsonCounts& operator()(std::string_view name, T& value) {
        fields.Count(name, value, mended, static_cast<T>(lowest));
        return *this;
    }

private:
    JsonFields& fields;
    std::vector<std::string>& mended;
    int lowest;
};

inline JsonCounts JsonFields::Counts(std::vector<std::string>& mended, int lowest) {
    return {*this, mended, lowest};
}

namespace detail {

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
    record.Fields(fields);
};
template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonShared = requires {
    typename T::weak_type;
};
template <class T>
concept JsonOptional = requires(T& value) {
    value.has_value();
};
template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// Always false.
bool JsonMismatch(const Json& found, std::string& error);
[[noreturn]] void ThrowJsonAssetError(std::string_view name, std::string_view reason);

template <class T>
std::optional<T> ReadScalar(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.AsText();
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = ReadScalar<std::underlying_type_t<T>>(json))
            return static_cast<T>(*number);
        return EnumFromName<T>(json.AsText().value_or(""));
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = json.AsInteger();
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        const auto number = json.AsReal();
        const bool fits =
            number && *number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
}

template <class Map>
bool ReadMap(const Json& json, Map& map, std::string& error) {
    map.clear();
    for (const auto& [name, member] : json.Members()) {
        typename Map::key_type key{};
        if (!ReadJson(Json(name), key, error) || !ReadJson(member, map[key], error)) {
            error.insert(0, name + ": ");
            return false;
        }
    }
    return true;
}

template <class List>
bool ReadList(const Json& json, List& list, std::string& error) {
    list.clear();
    for (const Json& source : json.Items()) {
        typename List::value_type item{};
        if (!ReadJson(source, item, error)) {
            error.insert(0, "item " + std::to_string(list.size()) + ": ");
            return false;
        }
        list.push_back(std::move(item));
    }
    return true;
}

} // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (detail::JsonRecord<T>) {
        Json object = Json::Object();
        JsonFields fields(object);
        const_cast<T&>(value).Fields(fields);
        return object;
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (detail::JsonShared<T> || detail::JsonOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::JsonMap<T>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value)
            object.Set(*ToJson(key).AsText(), ToJson(member));
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value)
            array.Add(ToJson(item));
        return array;
    }
}

template <class T>
bool ReadJson(const Json& json, T& value, std::string& error) {
    if (json.IsNull())
        return true;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (detail::JsonScalar<T>) {
        const std::optional<T> read = detail::ReadScalar<T>(json);
        value = read.value_or(value);
        return read || detail::JsonMismatch(json, error);
    } else if constexpr (detail::JsonRecord<T>) {
        if (!json.IsObject())
            return detail::JsonMismatch(json, error);
        JsonFields fields(json, error);
        value.Fields(fields);
        return error.empty();
    } else if constexpr (detail::JsonShared<T>) {
        value = std::make_shared<typename T::element_type>();
        return ReadJson(json, *value, error);
    } else if constexpr (detail::JsonOptional<T>) {
        value = typename T::value_type();
        return ReadJson(json, *value, error);
    } else if constexpr (detail::JsonMap<T>) {
        return json.IsObject() ? detail::ReadMap(json, value, error) : detail::JsonMismatch(json, error);
    } else {
        return json.IsArray() ? detail::ReadList(json, value, error) : detail::JsonMismatch(json, error);
    }
}

template <class T>
Result<T> FromJson(const Json& json) {
    T value{};
    if (std::string error; !ReadJson(json, value, error))
        return Failure{error};
    return Result<T>(std::move(value));
}

/// `if (auto reward = ParseJson<Reward>(text)) Give(*reward); else log::Warning("{}", reward.Error());`
template <class T>
Result<T> ParseJson(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    return json ? FromJson<T>(*json) : Failure{json.Error()};
}

template <class T>
std::string ToJsonText(const T& value, bool indented = false) {
    return ToJson(value).Dump(indented);
}

/// By its path below assets/, such as "settings/boosters.json". Throws `AssetError`.
Json LoadJsonAsset(std::string_view name);

template <class T>
T LoadJsonAsset(std::string_view name) {
    Result<T> value = FromJson<T>(LoadJsonAsset(name));
    if (!value)
        detail::ThrowJsonAssetError(name, value.Error());
    return std::move(*value);
}

} // namespace engine
