/*
 * Turns UTF-8 with markup into plain characters that each point to a style, and holds the helpers
 * that convert between UTF-8 and code points. The constructor walks the text once: a known tag
 * changes the open tags and adds a style, and anything else is decoded as a character in the
 * latest style. Decoding always moves forward by at least one byte, so broken input cannot stall
 * it.
 */
#include "engine/text/RichText.h"

#include "engine/scene/Values.h"

#include <bit>

namespace engine::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// Opens a stretch whose direction comes from its own first strong letter.
constexpr std::string_view ISOLATE = "\u2068";
constexpr std::string_view END_ISOLATE = "\u2069";
constexpr float MAX_TAG_SCALE = 8;

// Takes one character off the front of a text that must not be empty. The leading one bits of the
// first byte give the length: C3 A9 starts with two, which leaves 3 from the lead, and 3 << 6 |
// 0x29 is U+00E9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    // One leading one bit marks a continuation byte without a lead, and no sequence is longer than
    // four.
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence is not taken, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : REPLACEMENT;
}

bool IsDirectionMark(char32_t character) {
    return (character >= 0x2066 && character <= 0x2069) || character == 0x200E || character == 0x200F;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    // Keeps a reference, so the options must outlive this.
    explicit OpenTags(const TextBlock::Options& options) : options(options) {}

    /// False when it is no tag that we know, and so is text.
    bool Apply(std::string_view tag) {
        // Bold and italic are switches, so one closing tag ends them however often they were
        // opened, whereas colours and sizes stack and closing one brings back the one before. A
        // closing tag with nothing open is still taken out of the text.
        if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else if (tag == "i" || tag == "/i")
            italic = tag == "i";
        else if (tag == "/color")
            Close(colors);
        else if (tag == "/size")
            Close(scales);
        else if (tag.starts_with("color="))
            return OpenColor(ValueOf(tag));
        else if (tag.starts_with("size="))
            return OpenSize(ValueOf(tag));
        else
            return false;
        return true;
    }

    Style Current() const {
        // Bold from the options holds even after "/b".
        return {colors.empty() ? std::nullopt : std::optional(colors.back()), scales.empty() ? 1 : scales.back(),
                bold || options.bold, italic};
    }

private:
    static std::string ValueOf(std::string_view tag) { return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }
    static void Close(auto& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    bool OpenColor(std::string_view value) {
        Color color;
        if (!ParseValue(value, color))
            return false;
        colors.push_back(color);
        return true;
    }

    bool OpenSize(std::string_view value) {
        const auto size = ParseFloat(value);
        // Written this way round so that NaN is refused too.
        if (!size || !(*size > 0))
            return false;
        // Sizes become multiples of the base font size and do not build on an outer size tag: 40
        // in a text of size 20 is 2, and 400 is cut from 20 to 8.
        scales.push_back(std::min(*size / options.fontSize, MAX_TAG_SCALE));
        return true;
    }

    const TextBlock::Options& options;
    std::vector<Color> colors;
    std::vector<float> scales;
    bool bold = false, italic = false;
};

} // namespace

RichText::RichText(std::string_view text, const TextBlock::Options& options) {
    OpenTags tags(options);
    // The first style is there before any tag, so each character has one to point to.
    styles.push_back(tags.Current());
    while (!text.empty()) {
        // When a "<" starts no known tag, only that one character is taken as text, and the search
        // goes on right behind it. With rich text on, "a<b>c" gives the characters "ac" with
        // styles 0 and 1.
        const std::size_t tagEnd = options.richText && text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && tags.Apply(ToLower(text.substr(1, tagEnd - 1)))) {
            styles.push_back(tags.Current());
            text.remove_prefix(tagEnd + 1);
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            characters.push_back(character == '\t' ? ' ' : character);
            styleOf.push_back(static_cast<int>(styles.size()) - 1);
        }
    }
}

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty())
        characters.push_back(TakeCharacter(utf8));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters) {
        // U+20AC exceeds two of the limits, so two bytes trail. The lead's low byte is then E0,
        // and the result is E2 82 AC.
        const int trailing = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
        const int lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        utf8.push_back(static_cast<char>(lead | character >> 6 * trailing));
        for (int index = trailing - 1; index >= 0; --index)
            utf8.push_back(static_cast<char>(0x80 | (character >> 6 * index & 0x3F)));
    }
    return utf8;
}

std::string IsolateLines(std::string_view text) {
    // An isolate ends with its paragraph, so each line needs its own pair: "a\nb" becomes two
    // isolates with the line break between them.
    const std::string lineBreak = fmt::format("{}\n{}", END_ISOLATE, ISOLATE);
    return fmt::format("{}{}{}", ISOLATE, ReplaceAll(text, "\n", lineBreak), END_ISOLATE);
}

std::string WithoutDirectionMarks(std::string_view text) {
    std::u32string characters = Decode(text);
    std::erase_if(characters, IsDirectionMark);
    return Encode(characters);
}

} // namespace engine::text
