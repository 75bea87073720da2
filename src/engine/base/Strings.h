#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// None of these depend on the locale; case changes touch ASCII letters only.
std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs between blanks and commas.
std::vector<std::string_view> Words(std::string_view text);

/// Whether the text is well-formed UTF-8: no stray bytes, overlong forms, surrogates or characters past U+10FFFF.
bool IsUtf8(std::string_view text);
/// At most `maxBytes` of well-formed UTF-8, cut between characters rather than inside one.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

// Empty unless the whole text, apart from surrounding blanks, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace engine
