#include "game/shop/offers/OfferLook.h"

#include "engine/ui/Image.h"
#include "game/backend/config/AssetBundleManager.h"

namespace game {

std::optional<OfferLook> OfferLook::Find(const AssetBundle& bundle, const std::string& assetName) {
    const engine::Json* asset = bundle.assets.Find(assetName);
    if (!asset || !asset->IsObject())
        return std::nullopt;
    const engine::Result<OfferLook> look = engine::FromJson<OfferLook>(*asset);
    return look ? std::optional(*look) : std::nullopt;
}

void OfferLook::ShowOn(engine::ui::Image& picture) const {
    // The name comes from outside, so it may not lead out of the sprites' folder.
    const bool isPlainName = !sprite.starts_with('/') && sprite.find('.') == std::string::npos;
    if (isPlainName && engine::ui::Sprite::Exists(sprite))
        picture.SetSprite(sprite);
}

} // namespace game
