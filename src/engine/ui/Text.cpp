/*
 * Shapes a label's content, wraps and shrinks it to its box, and paints it as glyph quads. Shaping
 * is put off until a size or a picture is needed; the result stays in block until Reshape drops
 * it. Block measures are in ems and become canvas units when multiplied by a font size. Measuring
 * and fitting rewrap the same block, so fittedTo records the box for which the current line breaks
 * and fittedSize hold.
 */
#include "engine/ui/Text.h"

#include "engine/text/RichText.h"
#include "engine/ui/Choice.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_FONT_SIZE = 6;
/// The blank above and below a line, in ems, that a tight box may cut into.
constexpr float SPARE_LEADING = 0.3f;
constexpr float FIT_TOLERANCE = 0.01f;
constexpr float ITALIC_SLANT = 0.2f;
constexpr float STRIKE_THICKNESS = 0.1f;
constexpr Color STRIKE_COLOR{0.9f, 0.2f, 0.2f, 1};
/// Small glyphs are drawn larger than they show, which keeps them sharp between pixels.
constexpr float OVERSAMPLED_BELOW = 48, OVERSAMPLING = 1.5f;
constexpr float LARGEST_GLYPH = 320;

const bool registered = RegisterComponent<Text>("ui.Text");

// Gives the pixel size to ask the atlas for: 30 shown pixels become 45, 48 stay 48, and 400 are
// held at 320.
int GlyphPixels(float shownPixels) {
    const float pixels = shownPixels < OVERSAMPLED_BELOW ? shownPixels * OVERSAMPLING : shownPixels;
    return RoundToInt(std::clamp(pixels, 1.0f, LARGEST_GLYPH));
}

} // namespace

void Text::Bind(Binder& scene) {
    Graphic::Bind(scene);
    scene.Value("fontSize", fontSize);
    scene.Value("minFontSize", minFontSize);
    scene.Value("outline", outline);
    scene.Value("outlineColor", outlineColor);
    scene.Value("shadow", shadow);
    scene.Value("wrap", wrap);
    scene.Value("bold", bold);
    scene.Value("richText", richText);
    scene.Value("strike", struck);
    BindChoice(scene, "align", align,
               {{"left", Align::Left},
                {"center", Align::Center},
                {"right", Align::Right},
                {"start", Align::Start},
                {"end", Align::End}});
    // The number is the share of the spare height that goes above the text.
    BindChoice(scene, "valign", verticalAlignment, {{"top", 0}, {"middle", 0.5f}, {"bottom", 1}});

    scene.Value("text", content);
    scene.Value("key", key);
    const Translator& translate = Stage::Current().GetTranslator();
    // Checked only once a translator is set; before that, every key would look unknown.
    if (!key.empty() && translate && !translate(key))
        scene.Fail(fmt::format("there is no text with the key \"{}\"", key));
    Translate();
}

void Text::SetText(std::string_view newText) {
    // Without this the next change of language would replace the new text with the old key's
    // translation.
    key.clear();
    Show(newText);
}

void Text::SetKey(std::string_view newKey) {
    key = newKey;
    Translate();
}

// With no translator the key itself is shown; with one that doesn't know the key, an error is
// reported as well. An empty key leaves the content alone.
void Text::Translate() {
    if (key.empty())
        return;
    const Translator& translate = Stage::Current().GetTranslator();
    const std::optional<std::string> translation = translate ? translate(key) : key;
    if (!translation)
        ReportError(GetObject().Name(), fmt::format("there is no text with the key \"{}\"", key));
    Show(translation.value_or(key));
}

void Text::Show(std::string_view newText) {
    if (content == newText)
        return;
    content = newText;
    Reshape();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size)
        Reshape();
}

void Text::SetRichText(bool rich) {
    if (std::exchange(richText, rich) != rich)
        Reshape();
}

// Both caches go together: Fitted returns the block unchecked when fittedTo matches, so a set
// fittedTo must imply a block.
void Text::Reshape() {
    block.reset();
    fittedTo.reset();
    GetRect().Invalidate();
}

std::string Text::PlainText() const {
    return text::WithoutDirectionMarks(text::Encode(text::RichText(content, {richText, bold, fontSize}).characters));
}

text::TextBlock& Text::Shaped() {
    if (!block)
        block.emplace(content, text::TextBlock::Options{richText, bold, fontSize});
    return *block;
}

// Measures without a width limit. This undoes the line breaks made for the box, hence the reset. A
// block 5 ems wide with an outline of 0.1 at size 44 needs (5 + 0.2) * 44 = 228.8.
float Text::NaturalWidth() {
    fittedTo.reset();
    Shaped().Wrap(std::numeric_limits<float>::max());
    return (block->Size().x + OutlineRoom()) * fontSize;
}

float Text::NaturalHeight(float width) {
    fittedTo.reset();
    // The width is turned into ems, less the outline on both sides: 400 at size 44 with an outline
    // of 0.1 leaves about 8.9.
    if (wrap)
        Shaped().Wrap(width / fontSize - OutlineRoom());
    return Shaped().Size().y * fontSize;
}

// Finds the size at which the text fits and leaves the block wrapped for it. The result is kept
// until the box changes or another method clears fittedTo.
text::TextBlock& Text::Fitted() {
    const Vec2 room = GetRect().LocalBox().Size();
    if (fittedTo == room)
        return *block;
    fittedTo = room;

    const auto largestThatFits = [&] {
        const Vec2 needed = Shaped().Size() + Vec2(OutlineRoom(), -SPARE_LEADING);
        // The floor under needed avoids dividing by zero for empty text. Without wrapping or
        // outline, a block of 8 by 1.3 ems in a box of 200 by 100 allows about min(200 / 8, 100 /
        // 1) = 25.
        const Vec2 sizes = (room + FIT_TOLERANCE) / glm::max(needed, Vec2(FIT_TOLERANCE));
        return std::min(sizes.x, sizes.y);
    };
    fittedSize = fontSize;
    // A smaller size fits more ems on a line, so each step has to wrap again: a width of 200 holds
    // 5 ems at size 40 and about 5.3 at 38.
    for (; wrap && fittedSize > SMALLEST_FONT_SIZE; fittedSize *= SHRINK_STEP) {
        Shaped().Wrap(room.x / fittedSize - OutlineRoom());
        if (largestThatFits() >= fittedSize * (1 - FIT_TOLERANCE))
            break;
    }
    // Never enlarges past the size reached above. This also does all the shrinking when wrapping
    // is off.
    fittedSize = std::clamp(largestThatFits(), 0.0f, fittedSize);
    return *block;
}

bool Text::Overflows() {
    LayOutNow();
    // Fitted must run before fittedSize is read. With no minFontSize the limit is half the font
    // size, so 22 for 44.
    return Fitted().Size().x > 0 && fittedSize < (minFontSize > 0 ? minFontSize : fontSize / 2);
}

float Text::ShownFontSize() {
    LayOutNow();
    Fitted();
    return fittedSize;
}

float Text::Alignment() const {
    if (align == Align::Center)
        return 0.5f;
    // Start is the right edge in a right-to-left language, End in the others. Alignment is read at
    // each Paint, so changing it needs no reshaping.
    const Align rightEdge = IsRightToLeft() ? Align::Start : Align::End;
    return align == Align::Right || align == rightEdge ? 1 : 0;
}

void Text::Paint(Painter& painter) {
    if (content.empty())
        return;
    const std::vector<text::TextBlock::PlacedGlyph> glyphs = Fitted().Place(Alignment());
    const float edge = outline * fittedSize;
    const Box box = GetRect().LocalBox().Shrunk({edge, 0, edge, 0});
    const Vec2 size = block->Size() * fittedSize;
    const Vec2 spare = box.Size() - size;
    // The y axis points up, so the text hangs from max.y. In a box 200 wide, centred text of 120
    // starts 40 from the left.
    const Vec2 topLeft{box.min.x + spare.x * Alignment(), box.max.y - spare.y * verticalAlignment};

    const auto paintGlyphs = [&](float fatter, float lower, std::optional<Color> only) {
        for (const auto& [index, position, style, character] : glyphs) {
            const float em = fittedSize * style->scale;
            const Atlas::Glyph& glyph =
                painter.GetAtlas().FindGlyph(index, style->bold, GlyphPixels(em * painter.Density()), fatter);
            if (!glyph.region.texture)
                continue;
            const Vec2 pen = topLeft + position * fittedSize - Vec2(0, lower * em);
            // The label's alpha is multiplied in below, so its own colour enters with alpha 1;
            // otherwise 0.5 would count twice and give 0.25.
            const Color tint = only ? *only : style->color.value_or(color.WithAlpha(1));
            painter.Quad(glyph.region, {pen + glyph.box.min * em, pen + glyph.box.max * em},
                         tint.WithAlpha(tint.a * color.a), style->italic ? ITALIC_SLANT : 0);
        }
    };
    // Painted from back to front: shadow, outline, then the letters over both.
    if (shadow > 0)
        paintGlyphs(outline, shadow, outlineColor);
    if (outline > 0)
        paintGlyphs(outline, 0, outlineColor);
    paintGlyphs(0, 0, std::nullopt);

    if (struck) {
        // This is the bar's lower left corner; half the thickness is added so that the bar is
        // centred on the block's height.
        const Vec2 left = topLeft - Vec2(0, (size.y + STRIKE_THICKNESS * fittedSize) / 2);
        painter.Quad({}, {left, left + Vec2(size.x, STRIKE_THICKNESS * fittedSize)}, STRIKE_COLOR.WithAlpha(color.a));
    }
}

void SetTranslator(Translator translator, bool rightToLeft) {
    Stage::Current().SetTranslator(std::move(translator), rightToLeft);
}

bool IsRightToLeft() {
    return Stage::Current().IsRightToLeft();
}

} // namespace engine::ui
