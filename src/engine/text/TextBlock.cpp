/*
 * Lays out styled text in ems of the base font size. The constructor splits it into paragraphs,
 * cuts these into pieces of one style, direction level and blankness, and shapes each piece into
 * glyphs, all in reading order. `Wrap` then groups pieces into lines and measures the block, and
 * it can run again for another width without shaping anew. `Place` puts each line's pieces into
 * visual order and gives glyph positions for the latest wrapping.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <fribidi.h>
#include <hb.h>

namespace engine::text {
namespace {

// The font's own line is two ems high, which is room for stacked vowel marks that the game does not use.
constexpr float LINE_HEIGHT = 1.46f;
// How far the baseline lies below the top of its line, in ems.
constexpr float BASELINE = 1.06f;
// Absorbs the rounding of summed widths, so that text wrapped at its own measured width does not
// break.
constexpr float WIDTH_TOLERANCE = 1e-3f;
constexpr char32_t FIRST_RIGHT_TO_LEFT = 0x0590;

// Gives each character its bidirectional level: even runs left to right, odd runs right to left.
// Text wholly below the first right-to-left block skips the algorithm and gets level 0.
std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view paragraph) {
    std::vector<FriBidiLevel> levels(paragraph.size(), 0);
    if (std::ranges::all_of(paragraph, [](char32_t character) { return character < FIRST_RIGHT_TO_LEFT; }))
        return levels;

    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    // Neutral, so the paragraph takes its direction from its first strong letter.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        std::ranges::fill(levels, 0);
    return levels;
}

// One buffer serves all shaping, so the glyphs of one piece must be read out before the next call
// clears it.
hb_buffer_t* EmptyBuffer() {
    static const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Left unset, the language would come from the locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    return buffer.get();
}

} // namespace

TextBlock::TextBlock(std::string_view text, const Options& options) {
    RichText rich(text, options);
    styles = std::move(rich.styles);
    const std::u32string_view all = rich.characters;
    // The test is `<=` so that an empty text, or the end of one after a final line break, still
    // makes an empty paragraph and thus a line.
    for (std::size_t begin = 0; begin <= all.size();) {
        const std::size_t end = std::min(all.find('\n', begin), all.size());
        ShapeParagraph(all.substr(begin, end - begin), rich.styleOf.data() + begin);
        begin = end + 1;
    }
    // With no limit on the width, lines end only where paragraphs do.
    Wrap(std::numeric_limits<float>::max());
}

void TextBlock::ShapeParagraph(std::u32string_view characters, const int* styleOf) {
    const std::vector<FriBidiLevel> levels = EmbeddingLevels(characters);
    const int length = static_cast<int>(characters.size());
    for (int begin = 0, end = 0; begin < length; begin = end) {
        // A run of spaces is a piece of its own, which is what lets `Wrap` break between pieces
        // and `AddLine` drop trailing blanks.
        const Piece piece{.style = styleOf[begin], .level = levels[begin], .blank = characters[begin] == ' '};
        while (end < length && styleOf[end] == piece.style && levels[end] == piece.level &&
               (characters[end] == ' ') == piece.blank)
            ++end;
        ShapePiece(characters, begin, end, piece);
    }
    // Each paragraph, even an empty one, ends in this marker, which `Wrap` needs to close the last
    // line. Being blank, it also resets the current word there.
    pieces.push_back({.blank = true, .endsParagraph = true});
}

void TextBlock::ShapePiece(std::u32string_view paragraph, int begin, int end, Piece piece) {
    const Style& style = styles[piece.style];
    hb_buffer_t* buffer = EmptyBuffer();
    // The rest of the paragraph goes in as context, so that letters join across a change of colour.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(paragraph.data()),
                        static_cast<int>(paragraph.size()), begin, end - begin);
    hb_buffer_set_direction(buffer, piece.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Direction and language are already set, so this fills in only the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Font::Get(style.bold).Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unit = style.scale / Font::UNITS_PER_EM;
    piece.firstGlyph = static_cast<int>(glyphs.size());
    piece.glyphCount = static_cast<int>(count);
    for (unsigned index = 0; index < count; ++index) {
        const Vec2 offset = Vec2(positions[index].x_offset, positions[index].y_offset) * unit;
        // The shaper lists glyphs from left to right even for right-to-left text, so offsets
        // simply grow with the width so far. An advance of 512 at scale 2 adds 512 * 2 / 1024, or
        // 1 em. The cluster is an index into the whole paragraph, not into the piece.
        glyphs.push_back({shaped[index].codepoint, offset + Vec2(piece.width, 0), paragraph[shaped[index].cluster]});
        piece.width += static_cast<float>(positions[index].x_advance) * unit;
    }
    pieces.push_back(piece);
}

// Fills lines greedily. A word is all the pieces since the last blank, so a change of colour
// inside it offers no place to break. With a width of 5 and pieces of 3, a blank of 1 and 3, the
// total reaches 7 at the last piece, so the line ends before it and the next starts with 3 used.
void TextBlock::Wrap(float width) {
    lines.clear();
    size = Vec2(0);
    int lineStart = 0, wordStart = 0;
    float used = 0, wordWidth = 0;
    for (int index = 0; index < std::ssize(pieces); ++index) {
        const Piece& piece = pieces[index];
        used += piece.width;
        wordWidth += piece.width;
        if (piece.endsParagraph) {
            AddLine(lineStart, index);
            lineStart = index + 1;
            used = 0;
        } else if (!piece.blank && used > width + WIDTH_TOLERANCE && wordStart > lineStart) {
            AddLine(lineStart, wordStart);
            lineStart = wordStart;
            used = wordWidth;
        }
        if (piece.blank) {
            wordStart = index + 1;
            wordWidth = 0;
        }
    }
}

void TextBlock::AddLine(int firstPiece, int endPiece) {
    while (endPiece > firstPiece && pieces[endPiece - 1].blank)
        --endPiece;
    // An empty line has no style to take its height from, so it counts as scale 1. Other lines are
    // as high as their largest piece needs.
    Line line{firstPiece, endPiece, 0, firstPiece == endPiece ? 1.0f : 0.0f};
    for (int index = firstPiece; index < endPiece; ++index) {
        line.width += pieces[index].width;
        line.scale = std::max(line.scale, styles[pieces[index].style].scale);
    }
    lines.push_back(line);
    size = {std::max(size.x, line.width), size.y + line.scale * LINE_HEIGHT};
}

// Reverses each run of pieces at or above a level, from the deepest level down to 1. Pieces A, B,
// C and D at levels 0, 1, 2 and 1 come out as A, D, C, B. Glyphs inside a piece are in visual
// order already and are not touched.
std::vector<const TextBlock::Piece*> TextBlock::VisualOrder(const Line& line) const {
    std::vector<const Piece*> order;
    int deepest = 0;
    for (int index = line.firstPiece; index < line.endPiece; ++index) {
        order.push_back(&pieces[index]);
        deepest = std::max(deepest, pieces[index].level);
    }
    for (int level = deepest; level > 0; --level) {
        const auto reaches = [level](const Piece* piece) { return piece->level >= level; };
        for (auto run = order.begin(); (run = std::find_if(run, order.end(), reaches)) != order.end();) {
            const auto runEnd = std::find_if_not(run, order.end(), reaches);
            std::reverse(run, runEnd);
            run = runEnd;
        }
    }
    return order;
}

// Here y points up, so lines go down from 0 and the first baseline at scale 1 is at -1.06. The
// alignment shares out the spare width: 0 is left, 0.5 centred and 1 right, so a line of 3 in a
// block of 5 starts at 1 when centred. The results point into `styles` and are valid only as long
// as it is.
std::vector<TextBlock::PlacedGlyph> TextBlock::Place(float alignment) const {
    std::vector<PlacedGlyph> placed;
    placed.reserve(glyphs.size());
    float top = 0;
    for (const Line& line : lines) {
        Vec2 pen{(size.x - line.width) * alignment, top - line.scale * BASELINE};
        for (const Piece* piece : VisualOrder(line)) {
            for (const Glyph& glyph : std::span(glyphs).subspan(piece->firstGlyph, piece->glyphCount))
                placed.push_back({glyph.index, pen + glyph.offset, &styles[piece->style], glyph.character});
            pen.x += piece->width;
        }
        top -= line.scale * LINE_HEIGHT;
    }
    return placed;
}

} // namespace engine::text
