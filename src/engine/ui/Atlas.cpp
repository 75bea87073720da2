/*
 * Caches pictures of sprites and glyphs as regions of textures. Find and FindGlyph turn a request
 * into a key, and on a miss they rasterise it and hand the bitmap to Store, which gives a large
 * one a texture of its own and packs the others into shared pages through Reserve. Regions point
 * into the `textures` deque, whose elements stay put as it grows, so what was handed out holds
 * until Tidy replaces the whole atlas.
 */
#include "engine/ui/Atlas.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"

namespace engine::ui {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LARGEST_PACKED = 512;
constexpr int GUTTER = 1;
constexpr float LARGEST_PICTURE = 4096;
constexpr float SIZES_PER_OCTAVE = 4;
constexpr float OUTLINE_STEPS_PER_PIXEL = 4;
constexpr std::size_t PAGES_KEPT = 3;
constexpr std::size_t SCREENS_KEPT = 6;

Bitmap Rasterise(const Sprite::Source& source, float density) {
    const glm::ivec2 size(glm::clamp(glm::ceil(source.size * density), 1.0f, LARGEST_PICTURE));
    // Stays as a 1 by 1 picture if the guarded call ends before the assignment.
    Bitmap bitmap(1, 1);
    Guarded(typeid(Sprite), [&] {
        bitmap = source.isVector ? Bitmap::FromSvg(source.bytes, size.x, size.y, source.name)
                                 : Bitmap::Decode(source.bytes, source.name);
    });
    bitmap.Premultiply();
    return bitmap;
}

/// Leaves out the outermost pixels, which rounding the size up leaves partly covered.
bool IsOpaque(const Bitmap& bitmap) {
    for (int y = 1; y < bitmap.height - 1; ++y)
        for (int x = 1; x < bitmap.width - 1; ++x)
            if (bitmap.At(x, y)[3] != 255)
                return false;
    return true;
}

/// White, with a clear border for the filter to fade into.
Bitmap ToBitmap(const text::GlyphImage& image) {
    Bitmap bitmap(image.width + 2, image.height + 2);
    // Writes the coverage to every channel, which is white already multiplied by its alpha.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            std::ranges::fill(bitmap.At(x + 1, y + 1), image.coverage[y * image.width + x]);
    return bitmap;
}

} // namespace

const Atlas::Region& Atlas::Find(const Sprite& sprite, float density) {
    const auto& source = sprite.GetSource();
    const float octaves = std::log2(std::max(density, 1e-2f));
    // Rounds up to quarter octaves, so nearby densities share a picture that is never much too
    // small: 1.5 gives 2.34, step 3 and a density of 1.68. The 0.01 keeps rounding errors from
    // reaching the next step. Decoded bitmaps have one size, hence one step.
    const int step = source->isVector ? static_cast<int>(std::ceil(octaves * SIZES_PER_OCTAVE - 0.01f)) : 0;
    const auto [entry, isNew] = sprites.try_emplace({source, step});
    if (isNew)
        entry->second = Store(Rasterise(*source, std::exp2(static_cast<float>(step) / SIZES_PER_OCTAVE)), 0.5f);
    return entry->second;
}

const Atlas::Glyph& Atlas::FindGlyph(std::uint32_t index, bool bold, int pixelSize, float outline) {
    const auto size = static_cast<float>(pixelSize);
    // An outline of 0.1 em at 32 pixels is 3.2 pixels, so 13 steps, drawn as 3.25.
    const auto outlineSteps = static_cast<std::uint16_t>(std::ceil(outline * size * OUTLINE_STEPS_PER_PIXEL));
    // `pixelSize` has to stay below 32768, or it would run into the bits of the outline.
    const std::uint64_t key = std::uint64_t{index} << 32 | outlineSteps << 16 | pixelSize << 1 | bold;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew)
        return entry->second;

    const auto image = text::Font::Get(bold).Render(index, pixelSize, outlineSteps / OUTLINE_STEPS_PER_PIXEL);
    // A glyph without coverage keeps its null texture and empty box, and is cached like the
    // others.
    if (!image.coverage.empty()) {
        const Vec2 low(image.left - 1, image.top - image.height - 1);
        const Vec2 high(image.left + image.width + 1, image.top + 1);
        entry->second = {Store(ToBitmap(image), 0), {low / size, high / size}};
    }
    return entry->second;
}

Atlas::Region Atlas::Store(const Bitmap& bitmap, float inset) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    Region region;
    glm::ivec2 corner(0);
    if (std::max(size.x, size.y) > LARGEST_PACKED) {
        region = {.texture = &textures.emplace_back(bitmap), .opaque = IsOpaque(bitmap)};
        pixelCount += bitmap.pixels.size() / Bitmap::CHANNELS;
    } else {
        corner = Reserve(size);
        page->Update(corner.x, corner.y, size.x, size.y, bitmap.pixels.data());
        region.texture = page;
    }

    // Opaque regions stay clear of the outermost pixels, which IsOpaque did not check.
    if (region.opaque)
        inset += 1;
    const Vec2 whole(region.texture->Size());
    const Vec2 topLeft = (Vec2(corner) + inset) / whole;
    const Vec2 bottomRight = (Vec2(corner + size) - inset) / whole;
    // Bitmap rows run downwards, so the lower left corner has the larger v.
    region.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    return region;
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    if (cursor.x + size.x > PAGE_SIZE)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    // Whatever room is left on the old page is given up. Sizes up to LARGEST_PACKED always fit on
    // a new one.
    if (!page || cursor.y + size.y > PAGE_SIZE) {
        page = &textures.emplace_back(Bitmap(PAGE_SIZE, PAGE_SIZE));
        pixelCount += PAGE_SIZE * PAGE_SIZE;
        cursor = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y + GUTTER);
    return std::exchange(cursor, cursor + glm::ivec2(size.x + GUTTER, 0));
}

void Atlas::Tidy() {
    const auto screenPixels = static_cast<std::size_t>(Screen::Size().x * Screen::Size().y);
    // For a 1080 by 1920 screen the limit is about 25 million pixels.
    if (pixelCount > PAGES_KEPT * PAGE_SIZE * PAGE_SIZE + SCREENS_KEPT * screenPixels)
        *this = Atlas();
}

} // namespace engine::ui
