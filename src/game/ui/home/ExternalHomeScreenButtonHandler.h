#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Room on the home screen for a few extra buttons. They stop reacting once it has been hidden.
class ExternalHomeScreenButtonHandler : public Component {
public:
    static constexpr std::size_t CAPACITY = 3;

    /// False when it is full.
    bool AddButton(const engine::Template& button, Action onClick);

private:
    void Bind(Binder& scene) override;
    void OnDisable() override;

    Ref<Object> contentRoot;
    std::vector<Ref<engine::ui::Button>> contentChild;
};

} // namespace game
