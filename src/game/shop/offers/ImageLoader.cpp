/*
 * Serves offer pictures as sprites from a local folder, where they are kept by file name.
 * LoadImage takes the name from the address, checks that the file is there, decodes it and passes
 * the sprite to onSuccess before it returns.
 */
#include "game/shop/offers/ImageLoader.h"

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/core/common/Log.h"

namespace game {

namespace {

std::filesystem::path CachePath(const std::string& fileName) {
    // Only the last part of the name is used, so "a/b/pic.png" stays inside the folder as
    // "pic.png".
    return engine::DataFolder::Path("Offers") / std::filesystem::path(fileName).filename();
}

} // namespace

bool CustomCache::IsFileExist(const std::string& fileName) {
    Log::Print("Image Path {}", CachePath(fileName).string());
    // An empty name counts as absent, because its path would be the folder itself.
    return !fileName.empty() && engine::FileExists(CachePath(fileName));
}

engine::Bitmap CustomCache::GetTexture(const std::string& fileName) {
    Log::Print("Started loading textture {}", fileName);
    try {
        engine::Bitmap texture = engine::Bitmap::Decode(engine::ReadFile(CachePath(fileName)).value_or(""), fileName);
        Log::Print("Texture loaded {}", fileName);
        return texture;
    } catch (const engine::AssetError& error) {
        engine::log::Warning("{}", error.what());
        // A picture that cannot be decoded is replaced by a 1 by 1 bitmap, so GetSprite still has
        // something to encode.
        return {1, 1};
    }
}

engine::ui::Sprite CustomCache::GetSprite(const std::string& fileName) {
    return engine::ui::Sprite::FromPng(GetTexture(fileName).EncodePng());
}

void CustomCache::WriteToFile(const engine::Bitmap& texture, const std::string& fileName) {
    if (engine::WriteFile(CachePath(fileName), texture.EncodePng()))
        Log::Print("Saved File {}", CachePath(fileName).string());
}

std::string ImageLoader::GetImageName(const std::string& url) {
    // "offers/sale.png" gives "sale.png". Without a slash, rfind returns npos, and adding 1 wraps
    // to 0, which keeps the whole text. The endings are matched in lower case only.
    return url.ends_with(".png") || url.ends_with(".jpg") ? url.substr(url.rfind('/') + 1) : "";
}

void ImageLoader::LoadImage(const std::string& imageUrl, const Callback<engine::ui::Sprite>& onSuccess) {
    const std::string fileName = GetImageName(imageUrl);
    Log::Print("File path : {}", fileName);
    if (!CustomCache::IsFileExist(fileName)) {
        Log::Print("Need a download from server");
        return Log::Print("imageURL{}", imageUrl);
    }
    Log::Print("File Present in the LFS");
    onSuccess(CustomCache::GetSprite(fileName));
}

} // namespace game
