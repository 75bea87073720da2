#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// How attribute texts become values; false when the text is not one. Any type becomes bindable by an overload in its
// own namespace, which may also throw to give a better reason.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
// "x y z", or one number for all.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, Color& value);

template <class Enum>
bool ParseValue(std::string_view text, Enum& value) requires std::is_enum_v<Enum> {
    const auto parsed = EnumFromName<Enum>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// Items are separated by blanks, or by semicolons when they hold blanks themselves.
std::vector<std::string> ListItems(std::string_view text);

template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& item : ListItems(text))
        if (!ParseValue(item, values.emplace_back()))
            return false;
    return true;
}

} // namespace engine
