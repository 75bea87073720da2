#pragma once

#include "game/Engine.h"

namespace engine {
class ClipPlayer;
}

namespace game {

enum class PlayRepeatedAnimationsMode { RANDOM, RANDOM_ALWAYS_DIFFERENT_FROM_LAST, IN_ORDER };

/// Plays the listed `clips` of its object's clip player one after another, for ever.
class PlayRepeatedAnimations : public Component {
private:
    void Bind(Binder& scene) override;
    void OnStart() override { PlayAnimation(true); }
    void OnUpdate() override;
    void PlayAnimation(bool start);
    int NextIndex(bool start) const;

    PlayRepeatedAnimationsMode mode = PlayRepeatedAnimationsMode::RANDOM_ALWAYS_DIFFERENT_FROM_LAST;
    Ref<engine::ClipPlayer> player;
    std::vector<std::string> clips;
    int index = 0;
};

} // namespace game
