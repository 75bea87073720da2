#pragma once

#include "engine/base/PositionIndex.h"
#include "engine/base/Result.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Any JSON value; objects keep the order of their members. Reading never throws: what is not there reads as null.
/// Records are better served by Json.h.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    /// `Json::Object({{"coins", 5}, {"name", "Sara"}})`
    static Json Object(std::initializer_list<Member> members = {});
    static Result<Json> Parse(std::string_view text);
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // Servers are loose about scalars, so these convert where nothing is lost: "5" is 5, 5 is "5" and 1 is true.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsReal() const;
    std::optional<std::string> AsText() const;

    /// Empty unless this is an array.
    const std::vector<Json>& Items() const { return items; }
    /// Empty unless this is an object.
    const std::vector<Member>& Members() const { return members; }
    bool Has(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    /// Replaces a member in place or adds it at the end; any other value turns into an object first.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    /// Any other value turns into an array first.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonParser;
    Json(Kind kind, std::int64_t integer);
    void Write(std::string& out, int depth) const;
    /// Adds a member at the end without looking for one of the same name, as a parsed document may hold two.
    Json& Append(std::string name, Json value);
    std::optional<std::size_t> Find(std::string_view name) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    PositionIndex<std::string_view> index;
};

} // namespace engine
