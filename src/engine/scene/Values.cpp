/*
 * Converts attribute texts into typed values, reporting bad text by returning false. Vectors are
 * built from the float parser, and colour names are translated to hex and parsed again. A failed
 * parse may still have changed the target, depending on the type, so callers should rely on the
 * result alone.
 */
#include "engine/scene/Values.h"

#include <charconv>

namespace engine {

namespace {

// Leaves `value` as it was when nothing was parsed, so a default survives bad text.
template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    // The modulo repeats a single word: "2" gives a Vec3 of 2, 2, 2, while "1 2 3" is taken in
    // turn. Two words are refused for a Vec3, and so is empty text, which also keeps the modulo
    // from dividing by zero.
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != Vector::length())
        return false;
    for (int i = 0; i < Vector::length(); ++i)
        if (!ParseValue(words[i % words.size()], value[i]))
            return false;
    return true;
}

// Keys must be lower case, since the text is lowered before the search, and values must start with
// '#', or parsing them would search the names again.
constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},   {"clear", "#00000000"}, {"cyan", "#00ffff"},
    {"green", "#008000"}, {"grey", "#808080"},   {"lime", "#00ff00"},    {"orange", "#ffa500"},
    {"red", "#ff0000"},   {"purple", "#800080"}, {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

} // namespace

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return Assign(ParseInt(text), value);
}

bool ParseValue(std::string_view text, float& value) {
    return Assign(ParseFloat(text), value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#')) {
        const auto named = std::ranges::find(COLOR_NAMES, ToLower(text), [](const auto& entry) { return entry.first; });
        return named != std::end(COLOR_NAMES) && ParseValue(named->second, value);
    }
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // The lengths include the '#'. Parsing has to reach the end, so "#12g456" fails at the 'g';
    // eight digits just fill the 32 bits.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return false;
    // Without alpha the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

std::vector<std::string> ListItems(std::string_view text) {
    std::vector<std::string> items;
    if (text.find(';') == text.npos) {
        const auto words = Words(text);
        return {words.begin(), words.end()};
    }
    // "big box; lamp;" gives "big box" and "lamp": blank pieces are dropped, so a closing
    // semicolon adds no item.
    for (const std::string& piece : Split(text, ';'))
        if (!Trim(piece).empty())
            items.emplace_back(Trim(piece));
    return items;
}

} // namespace engine
