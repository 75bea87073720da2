#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Fills a label with the version of this build, in the current language.
class UpdateVersionNumber : public Component {
private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    Ref<engine::ui::Text> versionNumber;
};

} // namespace game
