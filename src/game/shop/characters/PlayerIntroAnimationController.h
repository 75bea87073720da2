#pragma once

#include "game/Engine.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// The runner as the home screen's hero. For as long as he would stand idle he poses instead, with the Sorrik on his
/// arm while that is fed. Which character he is, is the runner's own affair.
class PlayerIntroAnimationController : public Component {
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    Ref<engine::ClipPlayer> Hero() const;
    void PlayIntroAnimation(engine::ClipPlayer& hero);
    void PlayWingFlapSound();

    std::vector<Ref<engine::ClipPlayer>> characters;
    std::string idleClip, introAnim_1, intoSorrikActive;
    std::string normalModel, goldenModel;
    float flapVolume = 1;
    Ref<Object> sorrik;
    bool isGolden = false;
};

} // namespace game
