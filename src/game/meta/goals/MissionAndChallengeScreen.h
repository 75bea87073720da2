/*
 * Declares the screen that owns the tab state, with at most one tab current at a time.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "game/ui/framework/ScreenBase.h"

namespace game {

class BaseTab;
class ChallengeManager;
class MissionManager;

/// The missions and the challenges on two tabs, under the player's balances.
class MissionAndChallengeScreen : public ScreenBase {
public:
    /// Also shows the missions.
    void Initialize(MissionManager& manager);
    void Initialize(ChallengeManager& manager);

    void ShowMission() { Show(missionScreen); }
    void ShowChallenge() { Show(challengeScreen); }
    void UpdateItemCount();
    void OnBackKeyPressed() override;

    // Empty until the Initialize() overload for that manager has run, so check before use.
    Ref<MissionManager> missionManager;
    Ref<ChallengeManager> challengeManager;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(const Ref<BaseTab>& tab);
    void CloseCurrentTab();

    Ref<engine::ui::Button> missionTabBtn, challengeTabBtn;
    // The first two are bound from the scene. currentTab refers to one of them, or is empty while
    // no tab is open.
    Ref<BaseTab> missionScreen, challengeScreen, currentTab;
    engine::ui::Sprite activeSprite, normalSprite;
    Ref<engine::ui::Text> featherText, coinText, carpetText;
};

} // namespace game
