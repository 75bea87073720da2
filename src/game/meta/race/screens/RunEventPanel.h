#pragma once

// The race tab and its simpler faces.

#include "game/meta/events/EventPopUp.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class RunEventPlayerProfile;
class RunEventScreen;

/// Shows the search, the race or the winner, by the race's status.
class RunEventPanel : public EventChildScreen {
public:
    void Enable(Component& parentPanel) override;
    void Disable() override;

    Ref<RunEventScreen> Screen() const;
    Ref<EventChildScreen> ActiveScreen() const { return _activeScreen.Shown(); }

private:
    void Bind(Binder& scene) override;
    void ShowResult();

    Ref<EventChildScreen> findOpponentChildScreen, eventChildOnGoingScreen, winnerChildScreen;
    EventChildSlot _activeScreen;
};

class RunEventFirstTimeScreen : public EventChildScreen {};

class RunEventOpponentSearchScreen : public EventChildScreen {
public:
    void Enable(Component& parentPanel) override;

private:
    void Bind(Binder& scene) override;
    void OnFindClick();
    void SetSearching(bool isSearching);
    void OnFound();
    void OnNotFound();

    Ref<engine::ui::Button> findOpponentBtn;
    Ref<engine::ui::Image> ownPicture;
    Ref<Object> loadingImg, prizePanel;
    /// Coins, feathers, carpets and head starts.
    std::vector<Ref<engine::ui::Text>> prizeTexts;
    bool _isSearching = false;
};

class RunEventOnGoingScreen : public EventChildScreen {
public:
    void Enable(Component& parentPanel) override;

private:
    void Bind(Binder& scene) override;

    Ref<RunEventPlayerProfile> localPlayerProfile, opponentPlayerProfile;
};

} // namespace game
