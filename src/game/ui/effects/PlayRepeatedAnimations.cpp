/*
 * Keeps one clip playing at a time. OnStart picks the first, and each update checks whether the
 * current one has stopped or reached its end, and if so picks the next by the mode.
 */
#include "game/ui/effects/PlayRepeatedAnimations.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(PlayRepeatedAnimations);

void PlayRepeatedAnimations::Bind(Binder& scene) {
    scene.Sibling(player);
    scene.Value("mode", mode);
    scene.RequiredValue("clips", clips);
}

void PlayRepeatedAnimations::OnUpdate() {
    // The list must not be empty, or at() throws here.
    const std::string& clip = clips.at(index);
    if (!player->IsPlaying() || player->ClipTime(clip) >= player->Length(clip))
        PlayAnimation(false);
}

void PlayRepeatedAnimations::PlayAnimation(bool start) {
    index = NextIndex(start);
    player->Stop();
    player->Play(clips.at(index));
}

int PlayRepeatedAnimations::NextIndex(bool start) const {
    const int count = static_cast<int>(clips.size());
    if (count <= 1)
        return 0;
    if (mode == PlayRepeatedAnimationsMode::IN_ORDER)
        return start ? 0 : (index + 1) % count;
    if (mode == PlayRepeatedAnimationsMode::RANDOM || start)
        return engine::Random::Range(0, count);
    // Draws from one clip fewer and steps over the current one, so the others stay equally likely.
    // With 4 clips and index 1, draws of 0, 1 and 2 become 0, 2 and 3.
    const int other = engine::Random::Range(0, count - 1);
    return other >= index ? other + 1 : other;
}

} // namespace game
