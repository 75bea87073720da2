#pragma once

#include "engine/storage/Json.h"
#include "game/ui/text/RemoteText.h"

namespace engine::ui {
class Image;
}

namespace game {

struct AssetBundle;

/// One asset of an offer's bundle: the picture and the words with which the game dresses a template of its own.
/// Nothing that is downloaded is ever run.
struct OfferLook {
    /// One of the game's sprites.
    std::string sprite;
    std::string english, arabic;

    RemoteText Text() const { return {english, arabic}; }

    /// Empty when the bundle has no such asset, or a malformed one.
    static std::optional<OfferLook> Find(const AssetBundle& bundle, const std::string& assetName);

    /// An unknown sprite leaves the template's own.
    void ShowOn(engine::ui::Image& picture) const;

    void Fields(engine::JsonFields& f) { f("sprite", sprite)("english", english)("arabic", arabic); }
};

} // namespace game
