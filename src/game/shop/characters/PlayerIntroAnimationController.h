#pragma once

#include "game/Engine.h"
#include "game/companion/care/SorrikPlumage.h"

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
    float flapVolume = 1;
    Ref<Object> sorrik;
    SorrikPlumage plumage;
};

} // namespace game
