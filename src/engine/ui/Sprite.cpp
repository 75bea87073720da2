/*
 * Finds an icon by name, reads its bytes and learns its size, then shares the result as an
 * immutable Source. Named sprites go through the asset cache and Load; downloaded ones are built
 * directly by FromPng. Both paths rely on Describe, which throws AssetError for unusable data.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"

namespace engine::ui {
namespace {

// Order is preference: when a name exists in both formats, the svg is taken.
constexpr std::string_view FORMATS[] = {"svg", "png"};

std::string FileOf(std::string_view name) {
    for (const std::string_view format : FORMATS)
        if (std::string file = fmt::format("icons/{}.{}", name, format); Assets::Exists(file))
            return file;
    return {};
}

/// Parsing the whole drawing can wait until it is shown.
std::string_view RootAttribute(std::string_view svg, std::string_view attribute) {
    // A missing element makes find return npos; the min turns that into an empty view, where
    // substr alone would throw.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps a search for width from matching the end of stroke-width.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == root.npos)
        return {};
    root.remove_prefix(start + opening.size());
    return root.substr(0, root.find('"'));
}

void Describe(Sprite::Source& source, const std::string& origin) {
    if (!source.isVector) {
        const Bitmap bitmap = Bitmap::Decode(source.bytes, origin);
        source.size = Vec2(bitmap.width, bitmap.height);
        return;
    }
    source.size = {ParseFloat(RootAttribute(source.bytes, "width")).value_or(0),
                   ParseFloat(RootAttribute(source.bytes, "height")).value_or(0)};
    // Written as a negation so that NaN fails too, like the 0 that stands in for a missing or
    // unreadable number.
    if (!(source.size.x > 0 && source.size.y > 0))
        throw AssetError(origin, "the <svg> element needs a width and a height");
    const std::string_view slices = RootAttribute(source.bytes, "data-slice");
    if (!slices.empty() && !ParseValue(slices, source.slices))
        throw AssetError(origin, "data-slice is not \"left top right bottom\"");
}

std::shared_ptr<const Sprite::Source> Load(std::string_view name) {
    const std::string file = FileOf(name);
    if (file.empty())
        throw AssetError(fmt::format("icons/{}", name), "there is no such sprite");
    Sprite::Source source{std::string(name), Assets::Read(file), file.ends_with(".svg")};
    Describe(source, file);
    return std::make_shared<const Sprite::Source>(std::move(source));
}

} // namespace

Sprite::Sprite(std::string_view name) : source(Assets::Cached<const Source>(name, [name] { return Load(name); })) {}

// Looks for the file without decoding it, so the constructor can still throw on a name that
// exists.
bool Sprite::Exists(std::string_view name) {
    return !FileOf(name).empty();
}

Sprite Sprite::FromPng(std::string bytes) {
    Source loaded{"download", std::move(bytes)};
    try {
        Describe(loaded, loaded.name);
    } catch (const AssetError&) {
        return {};
    }
    Sprite sprite;
    // Each call makes its own Source, and sprites compare by pointer, so two made from equal bytes
    // are unequal.
    sprite.source = std::make_shared<const Source>(std::move(loaded));
    return sprite;
}

bool ParseValue(std::string_view text, Sprite& sprite) {
    sprite = text.empty() ? Sprite() : Sprite(text);
    return true;
}

} // namespace engine::ui
