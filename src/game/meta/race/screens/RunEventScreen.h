#pragma once

#include "engine/ui/Sprite.h"
#include "game/meta/events/EventPopUp.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

/// The race panel: its race tab and its leaderboard tab, or the first-time explanation.
class RunEventScreen : public EventChildScreen {
public:
    enum class CurrentScreen { FindOpponent, Leaderboard };

    /// Says so when the device is offline; `then` runs when that notice closes.
    static bool RequireConnection(Action then);

    void Enable(Component& parentPanel) override;
    void Disable() override;
    void OnBackKeyPressed() override;
    void Close();

    /// The back key and the close button, which a winner does without until the prize is collected.
    void SetClosable(bool isClosable);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFindOpponentClick();
    void OnLeaderboardClick();
    void ShowTab(CurrentScreen tab);
    void ShowOpenOrEnded();
    void OnEventTimer(const std::string& text);
    void OnWinnerDeclareTimer(const std::string& text);

    Ref<EventChildScreen> leaderboardPanel, runEventPanel, firstTimePanel;
    Ref<Object> btnParent, closeBtn;
    Ref<engine::ui::Button> eventPanelBtn, leaderboardBtn;
    engine::ui::Sprite selected, notSelected;
    Ref<engine::ui::Text> eventTimer, playerEventTimer;
    std::vector<Ref<Object>> openLabels;
    Ref<Object> endedLabel;

    CurrentScreen _currentScreen = CurrentScreen::FindOpponent;
    EventChildSlot _activeScreen;
};

} // namespace game
