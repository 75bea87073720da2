#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

/// What a list shows when it could not be had: that the player is offline, or, with a connection, that the server
/// did not answer. It decides each time it shows.
class ListFailureLook : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<engine::ui::Image> icon;
    Ref<engine::ui::Text> message;
    std::string offlineKey, failedKey;
    engine::ui::Sprite offlineIcon, failedIcon;
};

} // namespace game
