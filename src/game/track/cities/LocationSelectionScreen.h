#pragma once

#include "game/track/cities/GameplayRoadTheme.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Scroll;
class Text;
} // namespace engine::ui

namespace game {

class LocationItem;

/// Where the player unlocks cities and picks the one that runs begin in. The choice holds once the screen is closed
/// with its button.
class LocationSelectionScreen : public ScreenBase {
public:
    static inline Event<GameplayRoadTheme> onThemeChange;
    static inline Event<> onCoinValueChanged;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetEnvironment();
    void ShowCoinPanel();
    void UpdateCoinCount();
    void LocationCallback() { onCoinValueChanged.Raise(); }
    void LocationClicked(GameplayRoadTheme city) { selectedLocation = city; }
    void OnCloseBtnClick();

    std::vector<Ref<LocationItem>> cards;
    Ref<engine::ui::Scroll> scroll;
    Ref<engine::ui::Text> coinCount;
    Ref<Object> coinPanel, fadeImageTop, fadeImageBottom;
    GameplayRoadTheme selectedLocation = GameplayRoadTheme::Jeddah;
};

} // namespace game
