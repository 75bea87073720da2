#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine {
struct Bitmap;
}

namespace game {

/// Offer pictures on the device, one file each.
class CustomCache {
public:
    static bool IsFileExist(const std::string& fileName);
    /// A file that is no picture gives a single clear pixel.
    static engine::Bitmap GetTexture(const std::string& fileName);
    static engine::ui::Sprite GetSprite(const std::string& fileName);
    static void WriteToFile(const engine::Bitmap& texture, const std::string& fileName);
};

class ImageLoader {
public:
    /// Downloads nothing: `onSuccess` runs only for a picture that is in the cache.
    static void LoadImage(const std::string& imageUrl, const Callback<engine::ui::Sprite>& onSuccess);
    /// The last segment of the address of a PNG or JPEG file; empty for anything else.
    static std::string GetImageName(const std::string& url);
};

} // namespace game
