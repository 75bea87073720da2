#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Swaps a picture that has lettering in it for its `arabicSprite` while the language is Arabic.
class LocalizedImage : public Component {
private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void Refresh();

    Ref<engine::ui::Image> image;
    engine::ui::Sprite englishSprite, arabicSprite;
};

} // namespace game
