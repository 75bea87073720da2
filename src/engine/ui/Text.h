#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A label in any mix of Latin and Arabic, with `<color=..>`, `<b>`, `<i>` and `<size=..>` tags. It wraps, and
/// shrinks when its box is too small.
class Text : public Graphic {
public:
    /// `Start` and `End` follow the language.
    enum class Align { Left, Center, Right, Start, End };

    const std::string& GetText() const { return content; }
    /// Also forgets the key.
    void SetText(std::string_view newText);
    /// Shows that key's translation, now and after every change of language.
    void SetKey(std::string_view newKey);
    const std::string& Key() const { return key; }

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    void SetAlign(Align newAlign) { align = newAlign; }
    Color GetOutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color newColor) { outlineColor = newColor; }
    /// Off for what other players wrote: tags then show as they are.
    void SetRichText(bool rich);

    /// The text without tags and direction marks.
    std::string PlainText() const;
    /// Whether fitting its box takes it below its smallest readable size.
    bool Overflows();
    /// The size it is drawn at: its own, or smaller where its box holds no more.
    float ShownFontSize();

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Paint(Painter& painter) override;

private:
    friend class Stage;

    void Bind(Binder& scene) override;

    void Translate();
    void Show(std::string_view newText);
    void Reshape();
    text::TextBlock& Shaped();
    text::TextBlock& Fitted();
    float Alignment() const;
    float OutlineRoom() const { return 2 * outline; }

    std::string content, key;
    float fontSize = 44, minFontSize = 0;
    float outline = 0, shadow = 0;
    Color outlineColor{0, 0, 0, 1};
    Align align = Align::Center;
    float verticalAlignment = 0.5f;
    bool wrap = true, bold = false, richText = true, struck = false;

    std::optional<text::TextBlock> block;
    std::optional<Vec2> fittedTo;
    float fittedSize = 0;
};

/// Gives a key's text in the current language, or nothing for an unknown key.
using Translator = std::function<std::optional<std::string>(std::string_view key)>;

/// Call again after each change of language: labels with a key follow, and rows turn round for `rightToLeft`.
void SetTranslator(Translator translator, bool rightToLeft);
bool IsRightToLeft();

} // namespace engine::ui
