#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace game {

class SorrikFeedCtaAnim;
class SorrikView;

/// Where the Sorrik is fed and his remaining time is shown. Open or not, it also tells the home screen when that time
/// runs out.
class SorrikFeedScreen : public ScreenBase {
public:
    /// May be called any number of times, and before the screen has ever been active.
    void Initialize();
    void OnFeed();
    void StartTime();
    void Close();
    void OnBackKeyPressed() override;
    /// While it holds, the feed button is the only way on.
    static bool IsGuiding();

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    void ShowBlockers(bool shown);
    void DisableTutorial();
    void SetPetFood();
    void ShowLook(bool awake);
    void SorrikNotFeed();
    void ShowTimeInButton(bool shown);
    void DisablePetFoodAndEnableTimeInButton();
    void RestartTimer();
    Routine StartTimer();

    void OnMainMenuActive(bool active);
    void TrackFeedTime();
    void Announce(bool isActive);

    Ref<Object> glow, darkTransparent, remainingTimeText, pricePanel, closeBtn;
    Ref<engine::ui::Button> petFeedButton;
    Ref<engine::ui::Text> petFoodCount, timerText;
    Ref<SorrikView> skeletonGraphic;
    std::vector<Ref<Object>> blockersList;
    Ref<SorrikFeedCtaAnim> sorrikFeedCtaAnim;

    RoutineHandle timer;
    bool isListening = false;
    bool _inMainMenu = false;
    /// The last announcement was that the time has ended.
    bool _notificationShowing = false;
};

} // namespace game
