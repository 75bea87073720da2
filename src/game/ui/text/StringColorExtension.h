/*
 * Builds rich-text markup by putting an opening and a closing tag around a text. The colour
 * methods differ only in the code they hand to Tint; bold, italic and size write their own tags.
 * Each returns a new string, so calls can be nested: ToBold(ToRed("Hi")) puts the bold tags
 * outside the colour tags.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

/// Wraps a text in rich-text tags.
class StringColorExtension {
public:
    static std::string ToAqua(std::string_view str) { return Tint(str, "#00ffffff"); }
    static std::string ToBlack(std::string_view str) { return Tint(str, "#000000ff"); }
    static std::string ToBlue(std::string_view str) { return Tint(str, "#0000ffff"); }
    static std::string ToBrown(std::string_view str) { return Tint(str, "#a52a2aff"); }
    // The same code as ToAqua, so a change to one alone would part them.
    static std::string ToCyan(std::string_view str) { return Tint(str, "#00ffffff"); }
    static std::string ToDarkBlue(std::string_view str) { return Tint(str, "#0000a0ff"); }
    static std::string ToFuchsia(std::string_view str) { return Tint(str, "#ff00ffff"); }
    static std::string ToGreen(std::string_view str) { return Tint(str, "#008000ff"); }
    static std::string ToLightGreen(std::string_view str) { return Tint(str, "#bfff00ff"); }
    // Differs from ToLightGreen only in its first two digits, cc instead of bf.
    static std::string ToLightGreen2(std::string_view str) { return Tint(str, "#ccff00ff"); }
    static std::string ToGrey(std::string_view str) { return Tint(str, "#808080ff"); }
    static std::string ToLightBlue(std::string_view str) { return Tint(str, "#add8e6ff"); }
    static std::string ToLime(std::string_view str) { return Tint(str, "#00ff00ff"); }
    // Shares its code with ToFuchsia.
    static std::string ToMagenta(std::string_view str) { return Tint(str, "#ff00ffff"); }
    static std::string ToMaroon(std::string_view str) { return Tint(str, "#800000ff"); }
    static std::string ToNavy(std::string_view str) { return Tint(str, "#000080ff"); }
    static std::string ToOlive(std::string_view str) { return Tint(str, "#808000ff"); }
    static std::string ToOrange(std::string_view str) { return Tint(str, "#ffa500ff"); }
    static std::string ToPurple(std::string_view str) { return Tint(str, "#800080ff"); }
    // The one code with six digits; the others have eight and end in ff.
    static std::string ToAsh(std::string_view str) { return Tint(str, "#A1A1A1"); }
    static std::string ToRed(std::string_view str) { return Tint(str, "#ff0000ff"); }
    static std::string ToSilver(std::string_view str) { return Tint(str, "#c0c0c0ff"); }
    static std::string ToTeal(std::string_view str) { return Tint(str, "#008080ff"); }
    static std::string ToWhite(std::string_view str) { return Tint(str, "#ffffffff"); }
    static std::string ToYellow(std::string_view str) { return Tint(str, "#ffff00ff"); }

    static std::string ToBold(std::string_view str) { return fmt::format("<b>{}</b>", str); }
    static std::string ToItalic(std::string_view str) { return fmt::format("<i>{}</i>", str); }
    // The size goes into the tag as a bare number, without a unit or a limit.
    static std::string ToSize(std::string_view str, int size) { return fmt::format("<size={}>{}</size>", size, str); }

private:
    // The text goes in unchanged, so tags already in it end up inside the colour, and an empty
    // text still yields the pair of tags. The code is not checked, but only the literals above
    // reach this private method.
    static std::string Tint(std::string_view str, std::string_view color) {
        return fmt::format("<color={}>{}</color>", color, str);
    }
};

} // namespace game
