#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

#include <map>

namespace game {

struct SFXSet {
    std::string ID;
    engine::AudioClip audioClip;
};

/// Adds its clips to a registry by name that all containers share. Markup: `<sfx ID audioClip/>` and
/// `<music ID audioClip/>`.
class AudioContainer : public Component {
public:
    // No clip for a name that is not registered.
    static engine::AudioClip getAudioClip(const std::string& id);
    static engine::AudioClip getMusic(const std::string& id);

    /// Names every record after its clip.
    void ResetAllNames();
    /// Turns the dropped clips into records.
    void InputAllAudios();

    std::vector<SFXSet> list_sfxList, list_musicList;
    std::vector<engine::AudioClip> d_audioList, d_musicList;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnUpdate() override { InputAllAudios(); }
};

} // namespace game
