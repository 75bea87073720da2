#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int NAMED_ENUM_VALUES = 64;
using EnumNameTable = std::array<std::string_view, NAMED_ENUM_VALUES>;

/// The compiler's own spelling of this function lists the enumerators; a value without one shows as a cast.
template <auto... VALUES>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... I>
const char* SpellEnum(std::integer_sequence<int, I...>) {
    return SpellValues<static_cast<Enum>(I)...>();
}

EnumNameTable ReadEnumNames(std::string_view spelling);
/// -1 when there is no such name.
int FindEnumName(const EnumNameTable& names, std::string_view name);

template <class Enum>
const EnumNameTable& EnumNames() {
    static const EnumNameTable names =
        ReadEnumNames(SpellEnum<Enum>(std::make_integer_sequence<int, NAMED_ENUM_VALUES>()));
    return names;
}

} // namespace detail

/// The enumerator's name, for an `enum class` with values in 0..63; empty for any other value.
template <class Enum>
std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < detail::NAMED_ENUM_VALUES ? detail::EnumNames<Enum>()[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const int index = detail::FindEnumName(detail::EnumNames<Enum>(), name);
    return index < 0 ? std::nullopt : std::optional(static_cast<Enum>(index));
}

} // namespace engine
