#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// Fills a label with the version of this build.
class UpdateVersionNumber : public Component {
private:
    void Bind(Binder& scene) override;
    void OnStart() override;

    Ref<engine::ui::Text> versionNumber;
};

} // namespace game
