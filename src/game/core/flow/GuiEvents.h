#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/GuiEventType.h"

namespace game {

/// Lets a button send a request to the run: `onClick="SendGuiEvent"`. Markup: `guiEventType`, and a `clip` for the
/// object's audio source.
class GuiEvents : public Component {
public:
    using GuiEventType = game::GuiEventType;

    void OnClick();

    GuiEventType guiEventType = GuiEventType::TapToStart;
    /// The game state in which the button was last shown.
    GameState belongState = GameState::StartMenu;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    engine::AudioClip clip;
    Ref<engine::AudioSource> audioSource;
};

} // namespace game
