/*
 * Parses, splits and rewrites text byte by byte. The four public number parsers share one
 * template, which trims the text and demands that the rest be read in full, and the two case
 * changes share one shift of letters. The UTF-8 check walks the text a character at a time, while
 * the cut looks at nothing but the bytes around its end. Trim, Words and CutUtf8 return views into
 * the caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// std::from_chars takes a minus but no plus, so one plus is dropped first, except before a minus:
// "+5" gives 5, while "+-5" keeps its plus and is refused. The finite test turns away "inf" and
// "nan", which from_chars accepts for floating-point types.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ShiftCase(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return result;
}

/// The length of the well-formed character that starts the text, or 0.
std::size_t CharacterLength(std::string_view text) {
    // Reads without a bounds check, so the text must not be empty.
    const auto byte = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    if (byte(0) < 0x80)
        return 1;
    const std::size_t length = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : byte(0) >= 0xC0 ? 2 : 0;
    if (length == 0 || byte(0) >= 0xF8 || text.size() < length)
        return 0;
    // The least character that each length may hold: the bytes C0 80 decode to 0, below the 0x80
    // for length 2, so this overlong form is refused.
    constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t character = byte(0) & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
        character = character << 6 | (byte(index) & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= SHORTEST[length] && character <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftCase(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftCase(text, 'A', 'a');
}

// Text put in is not searched again, so replacing "a" with "aa" comes to an end. An empty `what`
// leaves the text as it is, where a search would match at 0 forever.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view SEPARATORS = " \t\r\n,";
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(SEPARATORS, start)) != text.npos;) {
        words.push_back(text.substr(start, text.find_first_of(SEPARATORS, start) - start));
        start += words.back().size();
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Steps back while the first byte left out continues a character: cutting C3 A9 after one byte
    // finds A9 there and leaves nothing.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace engine
