/*
 * Loads each weight of the typeface twice, into FreeType for drawing and into HarfBuzz for
 * shaping, from the same file, so that the glyph indices the shaper yields are the ones `Render`
 * takes. Rendering loads a glyph's outline, fattens it if asked and turns it into a coverage
 * image. The FreeType face is shared state: `Render` sets its size on each call, so calls on one
 * font must not overlap.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H
#include FT_STROKER_H

namespace engine::text {
namespace {

constexpr std::string_view PACKAGE_FOLDER = "/usr/share/fonts/opentype/lemonada";
// FreeType measures outlines in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

/// A build for a device without the package ships the font among its assets.
std::filesystem::path Locate(const std::string& fileName) {
    const std::string asset = "fonts/" + fileName;
    return Assets::Exists(asset) ? Assets::Locate(asset) : std::filesystem::path(PACKAGE_FOLDER) / fileName;
}

// Swaps the glyph for its outer border and frees the old one, hence the reference. The radius is
// in 64ths, so 2 pixels become 128. If no stroker can be made, the glyph stays as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, std::lround(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    for (int y = 0; y < image.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one
        // by one to leave out the padding.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

} // namespace

// The first call loads both weights whichever is asked for, so both files must be there. If
// loading throws, the next call tries again.
const Font& Font::Get(bool bold) {
    static const Font regularFont("Lemonada-SemiBold.otf");
    static const Font boldFont("Lemonada-Bold.otf");
    return bold ? boldFont : regularFont;
}

// The face has no owner of its own, because closing the library frees it.
Font::Font(const std::string& fileName) : library(nullptr, FT_Done_FreeType), shaper(nullptr, hb_font_destroy) {
    const std::filesystem::path file = Locate(fileName);
    FT_Library started = nullptr;
    FT_Init_FreeType(&started);
    library.reset(started);
    if (!library || FT_New_Face(library.get(), file.c_str(), 0, &face) != 0)
        throw AssetError(file.string(), "cannot read the font; is fonts-lemonada installed?");

    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    shaper.reset(hb_font_create(tables));
    hb_font_set_scale(shaper.get(), UNITS_PER_EM, UNITS_PER_EM);
    // The font keeps its own reference to the face, and the face to the bytes, so only our
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
}

GlyphImage Font::Render(std::uint32_t index, int pixelSize, float outline) const {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (outline > 0)
        Fatten(library.get(), glyph, outline);

    GlyphImage image;
    // On success this frees the outline and puts the bitmap in its place; on failure the outline
    // stays. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        image = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return image;
}

} // namespace engine::text
