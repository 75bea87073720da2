#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int NAMED_ENUM_VALUES = 64;

/// Cuts the enumerator out of the compiler's own spelling of this function; a value without one shows as a cast.
template <auto VALUE>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<Enum>(I)>()...};
}
(std::make_integer_sequence<int, NAMED_ENUM_VALUES>());

} // namespace detail

/// The enumerator's name, for an `enum class` with values in 0..63; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < detail::NAMED_ENUM_VALUES ? detail::ENUM_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::NAMED_ENUM_VALUES && !name.empty(); ++index)
        if (detail::ENUM_NAMES<Enum>[index] == name)
            return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace engine
