#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/Sprite.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace engine::ui {

/// Sprites and glyphs, drawn at the size that they are shown at and packed into a few premultiplied textures.
class Atlas {
public:
    struct Region {
        /// Null for a plain colour.
        const gl::Texture* texture = nullptr;
        /// `min` is the picture's lower left corner.
        Box uv;
        bool opaque = false;
    };
    struct Glyph {
        Region region;
        /// Around the pen, in ems.
        Box box;
    };

    /// With at least `density` pixels to each of the sprite's units.
    const Region& Find(const Sprite& sprite, float density);
    /// `outline` is in ems.
    const Glyph& FindGlyph(std::uint32_t index, bool bold, int pixelSize, float outline);

    /// Between pictures: starts afresh when sizes that are no longer used have piled up.
    void Tidy();

private:
    Region Store(const Bitmap& bitmap, float inset);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::deque<gl::Texture> textures;
    gl::Texture* page = nullptr;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    std::size_t pixelCount = 0;

    std::map<std::pair<std::shared_ptr<const Sprite::Source>, int>, Region> sprites;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

} // namespace engine::ui
