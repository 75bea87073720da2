/*
 * Reads pictures into RGBA bytes and writes them as PNG, by way of SDL surfaces. Load chooses
 * between FromSvg and Decode; both open a stream over the bytes and pass the resulting surface to
 * Adopt, which converts, checks and copies it. Saving goes through ViewOf instead, which borrows
 * the bitmap's pixels. Failed reads throw AssetError, failed writes std::runtime_error.
 */
#include "engine/render/Bitmap.h"

#include "engine/assets/Assets.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes, std::string_view origin) {
    // SDL gives no stream for zero bytes, hence the error below. The stream only refers to
    // `bytes`, which must outlive it.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream)
        throw AssetError(origin, "the picture is empty");
    return stream;
}

// Takes ownership of `loaded`. Null is allowed and means that decoding failed, so it ends in the
// same error as a failed conversion.
Bitmap Adopt(SDL_Surface* loaded, std::string_view origin) {
    const Surface source(loaded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        throw AssetError(origin, fmt::format("not a readable picture ({})", SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so `pitch` can exceed the width in bytes. One copy of the whole block
    // would then shift each row against the last.
    for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch)
        std::copy_n(row, bitmap.width * Bitmap::CHANNELS, bitmap.At(0, y).data());
    return bitmap;
}

/// Only for saving, which never writes to the pixels.
Surface ViewOf(const Bitmap& bitmap) {
    // Copies nothing: the bitmap must outlive the surface.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, Bitmap::CHANNELS * 8, bitmap.width * Bitmap::CHANNELS,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

// The offset of the row after the last is the size of the whole picture.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

Bitmap Bitmap::Load(std::string_view name, int width, int height) {
    const std::string bytes = Assets::Read(name);
    // Only a name ending in lower-case ".svg" uses the width and height; other pictures keep their
    // own size.
    return name.ends_with(".svg") ? FromSvg(bytes, width, height, name) : Decode(bytes, name);
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view origin) {
    // The temporary stream lives until the end of the statement, so it is open while SDL reads.
    // SDL_FALSE leaves closing it to Stream; otherwise it would be closed twice.
    return Adopt(IMG_Load_RW(Open(bytes, origin).get(), SDL_FALSE), origin);
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height, std::string_view origin) {
    return Adopt(IMG_LoadSizedSVG_RW(Open(svg, origin).get(), width, height), origin);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = ViewOf(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

std::string Bitmap::EncodePng() const {
    // Room for a picture that does not compress at all.
    std::string bytes(2 * pixels.size() + 1024, '\0');
    // Writes straight into the string, which must not be resized before the PNG is complete.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface surface = ViewOf(*this);
    // The 0 keeps the stream open, as its position is needed next to cut off the unused room.
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Bitmap::Premultiply() {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += CHANNELS)
        for (int channel = 0; channel < 3; ++channel)
            pixels[pixel + channel] = (pixels[pixel + channel] * pixels[pixel + 3] + 127) / 255;
}

void Bitmap::FlipVertically() {
    // An odd height leaves the middle row in place: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(At(0, y).data(), At(0, y).data() + width * CHANNELS, At(0, height - 1 - y).data());
}

} // namespace engine
