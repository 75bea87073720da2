#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {

/// A sound file. In markup: its name below assets/audio, without ".ogg".
class AudioClip {
public:
    AudioClip() = default;
    /// Throws `AssetError` when the file is missing or is not Ogg Vorbis.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const;
    /// In seconds.
    float Length() const;

    struct Data;

private:
    friend class Mixer;
    std::shared_ptr<Data> data;
};

bool ParseValue(std::string_view text, AudioClip& clip);

/// Plays one clip at a time, and any number of one-shots over it. Playback ignores the time scale, stops when the
/// component is disabled, and keeps the same state with or without an audio device.
/// Markup: `clip`, `volume`, `pitch`, `loop`, `mute`, `playOnEnable`.
class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // These also reach the one-shots.
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

private:
    friend class Mixer;

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool playOnEnable = false;
    bool paused = false;
};

/// Sends the launch's sound to the default device. Without one it says so and the game plays on silently.
void OpenAudioDevice();
/// Raised for every clip that starts unmuted.
Event<const AudioClip&>& OnClipStarted();

} // namespace engine
