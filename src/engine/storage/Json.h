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

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class JsonFields;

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
concept JsonList = requires(T& list) {
    typename T::value_type;
    list.clear();
};
template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
/// What the reader below knows how to read. Any other type brings a `ReadJson` of its own, beside it in its namespace.
template <class T>
concept JsonShape = std::is_same_v<T, Json> || JsonScalar<T> || JsonRecord<T> || JsonShared<T> || JsonOptional<T> ||
    JsonMap<T> || JsonList<T>;

} // namespace detail

/// Enums are written as their numbers, and read from a number or an enumerator's name.
template <class T>
Json ToJson(const T& value);

/// Reads over what `value` holds. On a mismatch `error` tells where, and `value` may be partly read.
template <detail::JsonShape T>
bool ReadJson(const Json& json, T& value, std::string& error);

namespace detail {

/// A reader of the type's own, found by argument-dependent lookup.
template <class T>
concept JsonOwnReader = requires(const Json& json, T& value, std::string& error) {
    { ReadJson(json, value, error) } -> std::same_as<bool>;
};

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

/// Where a lenient reading names the fields that it mends, and where in the document the record being read lies. The
/// path of a name ("powerUps.duration") is only spelled out when it is mended.
struct JsonMends {
    std::vector<std::string>* names = nullptr;
    /// The record that this one is the field `field` of; null at the top.
    const JsonMends* above = nullptr;
    std::string_view field;

    /// For the record that is the field `name` of this one, which outlives it.
    JsonMends Below(std::string_view name) const { return names ? JsonMends{names, this, name} : JsonMends{}; }
    void Add(std::string_view name) const {
        if (std::string named = Path() + std::string(name); std::ranges::find(*names, named) == names->end())
            names->push_back(std::move(named));
    }
    /// Names the field that this is below, as a list does when it leaves out an item that cannot be read.
    void AddAbove() const {
        if (above)
            above->Add(field);
    }

private:
    std::string Path() const { return above ? above->Path() + std::string(field) + "." : std::string(); }
};

template <class T>
bool Read(const Json& json, T& value, std::string& error, const JsonMends& mends);

template <class T>
concept JsonCountList = !std::is_same_v<T, std::string> && JsonCount<typename T::value_type> && requires(T & list) {
    list.push_back({});
};
template <class T>
concept JsonCountMap = JsonCount<typename T::mapped_type>;

/// Reads each count of a list, or each value of a map, and returns false when one had to be mended; a member whose
/// name is no key is left out, and so mended.
template <class Counts, class Lowest>
bool ReadCounts(const Json& json, Counts& counts, Lowest lowest) {
    bool sound = true;
    counts.clear();
    if constexpr (JsonCountMap<Counts>) {
        for (const auto& [name, member] : json.Members()) {
            typename Counts::key_type key{};
            if (std::string ignored; !Read(Json(name), key, ignored, {}))
                sound = false;
            else
                sound = ReadCount(member, counts[key], static_cast<typename Counts::mapped_type>(lowest)) && sound;
        }
    } else {
        for (const Json& item : json.Items())
            sound = ReadCount(item, counts.emplace_back(), static_cast<typename Counts::value_type>(lowest)) && sound;
    }
    return sound;
}

/// `Read`, but a value that cannot be read is left as it was, and not partly read.
template <class T>
bool ReadOrKeep(const Json& json, T& value, const JsonMends& mends) {
    std::string error;
    // A scalar that cannot be read is left alone already, and any value reads as a `Json`.
    if constexpr (JsonScalar<T> || std::is_same_v<T, Json>) {
        return Read(json, value, error, mends);
    } else {
        T before = value;
        if (Read(json, value, error, mends))
            return true;
        value = std::move(before);
        return false;
    }
}

} // namespace detail

class JsonCounts;

/// What a record's `Fields` is given.
class JsonFields {
public:
    explicit JsonFields(Json& target) : target(&target) {}
    JsonFields(const Json& source, std::string& error, detail::JsonMends mends = {})
        : source(&source), error(&error), mends(std::move(mends)) {}

    template <class T>
    JsonFields& operator()(std::string_view name, T& value) {
        if (target)
            target->Set(name, ToJson(value));
        else if (mends.names && !detail::ReadOrKeep((*source)[name], value, mends.Below(name)))
            mends.Add(name);
        else if (!mends.names && error->empty() && !detail::Read((*source)[name], value, *error, {}))
            error->insert(0, std::string(name) + ": ");
        return *this;
    }
    /// From here on, this record and the records within it are read as a stored file that may have been damaged or
    /// edited by hand: a field that cannot be read keeps its default, an item of a list or an entry of a map that
    /// cannot be read is left out, a count is mended (see `Count`), and the name of each, by its path ("coins",
    /// "powerUps.duration"), goes into `names`; the rest of the record is read as it is. Until a record above has done
    /// so, a field that cannot be read fails the reading, and a count is read as any other field.
    JsonFields& NameMended(std::vector<std::string>& names) {
        if (source)
            mends.names = &names;
        return *this;
    }
    /// A number that is never below `lowest`, such as a count of what a player owns, which a damaged or hand-edited
    /// file may hold as anything; or a list of them, or a map to them. Below `NameMended`, each is held to [lowest, the
    /// type's largest]: a whole count reads a fraction as its whole part, while a count of a real type (a distance, a
    /// time) keeps it, and what is no number at all reads as `lowest`. A list or a map that is none keeps its default,
    /// as any other field does. Each so mended is named, and the record reads on.
    template <class T, class Lowest = int>
    requires detail::JsonCount<T> || detail::JsonCountList<T> || detail::JsonCountMap<T> JsonFields&
    Count(std::string_view name, T& value, Lowest lowest = 0) {
        const Json* json = source ? &(*source)[name] : nullptr;
        if (target || !mends.names || json->IsNull())
            return (*this)(name, value);
        bool sound = false;
        if constexpr (detail::JsonCount<T>)
            sound = detail::ReadCount(*json, value, static_cast<T>(lowest));
        else if (detail::JsonCountMap<T> ? json->IsObject() : json->IsArray())
            sound = detail::ReadCounts(*json, value, lowest);
        else
            return (*this)(name, value);
        if (!sound)
            mends.Add(name);
        return *this;
    }
    /// `Count` for a run of fields: `f.Counts()("coins", coins)("lamps", lamps);`
    JsonCounts Counts(int lowest = 0);
    bool IsReading() const { return source != nullptr; }

private:
    Json* target = nullptr;
    const Json* source = nullptr;
    std::string* error = nullptr;
    detail::JsonMends mends;
};

class JsonCounts {
public:
    JsonCounts(JsonFields& fields, int lowest) : fields(fields), lowest(lowest) {}

    template <class T>
    JsonCounts& operator()(std::string_view name, T& value) {
        fields.Count(name, value, lowest);
        return *this;
    }

private:
    JsonFields& fields;
    int lowest;
};

inline JsonCounts JsonFields::Counts(int lowest) {
    return {*this, lowest};
}

namespace detail {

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

/// Whether a lenient reading goes on past an entry of a list or a map that cannot be read: it is then left out, and
/// the list or the map named, so that one damaged entry costs none of the others. Otherwise `error` says where.
inline bool LeaveOut(std::string& error, const JsonMends& mends, std::string_view where) {
    if (!mends.names) {
        error.insert(0, std::string(where) + ": ");
        return false;
    }
    error.clear();
    mends.AddAbove();
    return true;
}

template <class Map>
bool ReadMap(const Json& json, Map& map, std::string& error, const JsonMends& mends) {
    map.clear();
    for (const auto& [name, member] : json.Members()) {
        typename Map::key_type key{};
        typename Map::mapped_type value{};
        if (Read(Json(name), key, error, {}) && Read(member, value, error, mends))
            map[key] = std::move(value);
        else if (!LeaveOut(error, mends, name))
            return false;
    }
    return true;
}

template <class List>
bool ReadList(const Json& json, List& list, std::string& error, const JsonMends& mends) {
    list.clear();
    for (const Json& source : json.Items()) {
        typename List::value_type item{};
        if (Read(source, item, error, mends))
            list.push_back(std::move(item));
        else if (!LeaveOut(error, mends, "item " + std::to_string(list.size())))
            return false;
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
        static_assert(std::ranges::range<const T>, "A type that is written as JSON needs Fields(engine::JsonFields&), "
                                                   "the shape of a list, a map or a scalar, or a ToJson of its own");
        Json array = Json::Array();
        for (const auto& item : value)
            array.Add(ToJson(item));
        return array;
    }
}

template <detail::JsonShape T>
bool ReadJson(const Json& json, T& value, std::string& error) {
    return detail::Read(json, value, error, {});
}

template <class T>
bool detail::Read(const Json& json, T& value, std::string& error, const JsonMends& mends) {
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
        JsonFields fields(json, error, mends);
        value.Fields(fields);
        return error.empty();
    } else if constexpr (detail::JsonShared<T>) {
        value = std::make_shared<typename T::element_type>();
        return Read(json, *value, error, mends);
    } else if constexpr (detail::JsonOptional<T>) {
        value = typename T::value_type();
        return Read(json, *value, error, mends);
    } else if constexpr (detail::JsonMap<T>) {
        return json.IsObject() ? detail::ReadMap(json, value, error, mends) : detail::JsonMismatch(json, error);
    } else if constexpr (detail::JsonList<T>) {
        return json.IsArray() ? detail::ReadList(json, value, error, mends) : detail::JsonMismatch(json, error);
    } else {
        static_assert(detail::JsonOwnReader<T>, "A type that is read from JSON needs Fields(engine::JsonFields&), the "
                                                "shape of a list, a map or a scalar, or a ReadJson of its own");
        return ReadJson(json, value, error);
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
