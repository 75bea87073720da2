#pragma once

#include "engine/scene/Template.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Slider;
class Text;
class TextField;
class Toggle;
} // namespace engine::ui

namespace game {

class PlayerController;

/// The testers' panel: live values of the run and the account, a few cheats, and the buttons that others add.
class Debugger : public ScreenBase {
public:
    /// Empty in a player's game.
    static Ref<Debugger> GetInstance() { return engine::FindSingleton<Debugger>(); }

    /// The button appears when the panel is next opened.
    static void AddDebug(std::string name, Action action);

    /// The jump's sliders only show the runner's values.
    void Init(float distance, float height);
    using ScreenBase::Init;
    float GetJumpDistance() const;
    float GetJumpHeight() const;
    /// Every return to the menu makes a new runner, which should find the switches as the tester left them.
    void ApplySwitchesTo(PlayerController& runner) const;

    void ChangeMovingObstacleProbability(float probability);
    static void OnToggleInVisible(bool invisible);
    static void OnFetchRemoteConfig();
    void AddCoin();
    /// Only on the server, and only on one that allows it.
    static void AddCoins(int amount);
    void BackButtonPressed() { testPanel->SetActive(false); }

private:
    using Slider = engine::ui::Slider;
    using Text = engine::ui::Text;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> contentRoot, testPanel;
    engine::Template debugButton;
    Ref<Slider> movingObstacleProbability, jumpDistance, jumpHeight;
    Ref<Text> jumpDistanceValue, jumpHeightValue, movingObsProbText;
    Ref<Text> runTime, headstartDistanceStart, distanceTravelledText, playerSpeedText, userIdText, adSourceText;
    Ref<engine::ui::TextField> coinText;
    Ref<engine::ui::Toggle> invisibleToggle;
};

} // namespace game
