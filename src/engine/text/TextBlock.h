#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct Style {
    std::optional<Color> color;
    /// Relative to the label's font size.
    float scale = 1;
    bool bold = false, italic = false;

    bool operator==(const Style&) const = default;
};

/// Shaped text that can be broken into lines of any width. Lengths are in ems of the label's font size.
class TextBlock {
public:
    struct Options {
        bool richText = true;
        bool bold = false;
        /// What a `<size=N>` tag is measured against.
        float fontSize = 1;
    };
    struct PlacedGlyph {
        std::uint32_t index;
        /// On the baseline, from the block's top left corner, y up.
        Vec2 position;
        const Style* style;
        /// The character that it stands for, or the first of them.
        char32_t character;
    };

    /// `text` is UTF-8 in logical order. Each of its lines takes its direction from its first strong character
    /// outside isolates, or else reads left to right.
    TextBlock(std::string_view text, const Options& options);

    /// Breaks the text between words. A word that is too long sticks out.
    void Wrap(float width);
    /// As last wrapped; at first, unwrapped.
    Vec2 Size() const { return size; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// Line by line from left to right. `alignment` is 0 for flush left and 1 for flush right.
    std::vector<PlacedGlyph> Place(float alignment) const;

private:
    struct Glyph {
        std::uint32_t index;
        Vec2 offset;
        char32_t character;
    };
    /// A word, a blank, or as much of a word as has one direction and one style.
    struct Piece {
        int firstGlyph = 0, glyphCount = 0;
        float width = 0;
        int style = 0;
        int level = 0;
        bool blank = false, endsParagraph = false;
    };
    struct Line {
        int firstPiece = 0, endPiece = 0;
        float width = 0, scale = 1;
    };

    void ShapeParagraph(std::u32string_view characters, const int* styleOf);
    void ShapePiece(std::u32string_view paragraph, int begin, int end, Piece piece);
    void AddLine(int firstPiece, int endPiece);
    std::vector<const Piece*> VisualOrder(const Line& line) const;

    std::vector<Style> styles;
    std::vector<Glyph> glyphs;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    Vec2 size{0};
};

} // namespace engine::text
