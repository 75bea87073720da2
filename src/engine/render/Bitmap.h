#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA pixels in memory, with straight alpha and the top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// All transparent.
    Bitmap(int width, int height);

    // These throw `AssetError`, which names `origin`.
    /// A PNG, JPEG or SVG file of the assets, with its extension. An SVG is drawn to fit the size, if one is given.
    static Bitmap Load(std::string_view name, int width = 0, int height = 0);
    static Bitmap Decode(std::string_view bytes, std::string_view origin);
    static Bitmap FromSvg(std::string_view svg, int width, int height, std::string_view origin);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    std::string EncodePng() const;

    std::span<std::uint8_t, CHANNELS> At(int x, int y) { return std::span(pixels).subspan(Offset(x, y)).first<4>(); }
    std::span<const std::uint8_t, CHANNELS> At(int x, int y) const {
        return std::span(pixels).subspan(Offset(x, y)).first<CHANNELS>();
    }
    void Premultiply();
    void FlipVertically();

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
};

} // namespace engine
