#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"

namespace game {

/// Gives the button of its object the common click.
class PlayBtnSound : public Component {
    void Bind(Binder& scene) override { scene.Sibling(button); }
    void OnEnable() override { button->onClick.Add({this, &PlayBtnSound::OnBtnClick}); }
    void OnDisable() override { button->onClick.Remove({this, &PlayBtnSound::OnBtnClick}); }
    void OnBtnClick() { AudioManager::PlayButtonSound(); }

    Ref<engine::ui::Button> button;
};

REGISTER_COMPONENT(PlayBtnSound);

} // namespace game
