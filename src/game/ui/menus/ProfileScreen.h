#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class CharacterSelectionScreen;

/// Two tabs under the coin count: the characters and the Sorrik. It always opens on the first.
class ProfileScreen : public ScreenBase {
public:
    static Ref<ProfileScreen> Instance() { return engine::FindSingleton<ProfileScreen>(); }

    void Deactivate() override;
    // For a screen that is open already; `onClose` runs once.
    void ActivateCharacterTab(Action onClose);
    void ActivateSorrikTab(Action onClose);
    void OnTapButtonSelected(bool characterSelected);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowTransitionObjects(bool shown);
    Routine Enter();
    Routine WatchCoins();

    Ref<engine::ui::Text> coinCount;
    Ref<engine::ui::Image> charactetBtnImg, sorrikBtnImg;
    engine::ui::Sprite defaultSprite, selectedsprite;
    Ref<Object> characterPanel, sorrikPanel;
    Ref<CharacterSelectionScreen> characterSelectionScreen;
    std::vector<Ref<Object>> transitionObjects;
    Action closed;
};

} // namespace game
