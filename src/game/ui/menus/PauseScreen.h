#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
} // namespace engine::ui

namespace game {

class MissionPause;

/// Covers a paused run: resume, restart or leave, the sound switches, today's lamps and the missions.
class PauseScreen : public ScreenBase {
public:
    /// The tier of the lamp challenge to show, from bronze 0 to gold 2, and how many of its lamps are lit.
    struct LampProgress {
        int tier = 0;
        int lit = 0;

        static LampProgress Of(int totalLamps, bool bronzeDone, bool silverDone, bool goldDone);
        bool operator==(const LampProgress&) const = default;
    };

    /// Fills the alert: a text key, and `GameVariables::RESTART_POPUP` or `EXIT_POPUP`.
    static inline Event<const std::string&, int> onPopupMessageShow;
    /// Whether the open alert asks about restarting, as opposed to leaving.
    static inline Global<bool> isRestart;

    void Activate() override;

private:
    void Bind(Binder& scene) override;
    void OnDisable() override;
    void ShowLampChallenge();
    void ResumeGame();
    void ExitGame() { Confirm(false); }
    void OnReplayClick() { Confirm(true); }
    void ReplayGame();
    void Confirm(bool restart);
    void OnSoundValueChange(bool isOn);
    void OnMusicValueChange(bool isOn);

    Ref<engine::ui::Toggle> soundToggle, musicToggle;
    Ref<MissionPause> mission;
    std::vector<Ref<engine::ui::Image>> allLampsImgs;
    Ref<engine::ui::Image> itemIconImg;
    Ref<engine::ui::Text> itemCountText, challengeMsgTxt;
    /// Unlit, then one for each tier.
    std::vector<engine::ui::Sprite> all4LampSprites;
    std::vector<engine::ui::Sprite> itemIconsSpriteList, carpetIconSpriteList;
};

} // namespace game
