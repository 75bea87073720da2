#include "engine/ui/Widgets.h"
#include "game/Engine.h"

namespace game {

/// Turns the `<Pages>` beside it to `startPage` when it starts; laying out, snapping and swiping are the widget's own.
class CharacterScrollSnap : public Component {
    void Bind(Binder& scene) override {
        scene.Sibling(pages);
        scene.Value("startPage", startPage);
    }
    void OnStart() override { pages->JumpTo(startPage); }

    Ref<engine::ui::Pages> pages;
    int startPage = 0;
};

REGISTER_COMPONENT(CharacterScrollSnap);

} // namespace game
