#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine::text {

/// How much of each pixel a glyph covers, top row first.
struct GlyphImage {
    int width = 0, height = 0;
    /// From the pen to the image's top left corner, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One weight of the typeface, which has both Latin and Arabic letters.
class Font {
public:
    /// Throws `AssetError` when the font is not installed.
    static const Font& Get(bool bold);

    /// Works in 1/`UNITS_PER_EM` of an em.
    hb_font_t* Shaper() const { return shaper.get(); }
    static constexpr int UNITS_PER_EM = 1024;

    /// With an `outline`, the glyph is that many pixels fatter all round.
    GlyphImage Render(std::uint32_t glyph, int pixelSize, float outline) const;

private:
    explicit Font(const std::string& fileName);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper;
};

} // namespace engine::text
