/*
 * Tracks what each AudioSource is playing and mirrors it to the audio device when there is one.
 * Play and PlayOneShot add a voice to the Mixer, which counts its time in fixed steps at the end
 * of each frame and drops it once the clip's length is reached. That length is read from the
 * file's bytes while the AudioClip is built, so IsPlaying gives the same answer without a device.
 * Source settings are read afresh each step, so a changed volume or pitch reaches the device at
 * the next end of frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

#include <cstring>

namespace engine {

REGISTER_COMPONENT(AudioSource);

struct AudioClip::Data {
    std::string name;
    std::filesystem::path file;
    float length;
};

namespace {

/// Without decoding: the first page gives the sample rate, the last one the number of samples.
std::optional<float> VorbisLength(std::string_view bytes) {
    constexpr std::size_t RATE_OFFSET = 12, SAMPLE_COUNT_OFFSET = 6;
    std::uint32_t rate = 0;
    std::int64_t samples = 0;
    // Searching from the front finds the identification header and from the back the last page.
    // Both offsets count from the start of the match: 7 marker bytes, 4 of version and 1 of
    // channels put the rate at 12.
    const std::size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind("OggS");
    if (header == bytes.npos || lastPage == bytes.npos || header + RATE_OFFSET + sizeof rate > bytes.size() ||
        lastPage + SAMPLE_COUNT_OFFSET + sizeof samples > bytes.size())
        return std::nullopt;
    // memcpy, because neither field need be aligned in the file's bytes.
    std::memcpy(&rate, &bytes[header + RATE_OFFSET], sizeof rate);
    std::memcpy(&samples, &bytes[lastPage + SAMPLE_COUNT_OFFSET], sizeof samples);
    // Guards the division, and ensures that a loaded clip has a length above zero, which the
    // loop's fmod relies on. 88200 samples at a rate of 44100 give 2 seconds.
    if (rate == 0 || samples <= 0)
        return std::nullopt;
    return static_cast<float>(samples) / static_cast<float>(rate);
}

} // namespace

/// Counts the voices' time by steps, so that the game behaves alike with and without a device, and tells the device.
class Mixer : public System {
public:
    // Does nothing for an empty clip or a source that is not running. Ids count up from 1 and are
    // not reused, so the device can tell apart two voices of the same source and clip.
    void Start(AudioSource& source, const AudioClip& clip, float gain, bool isMain) {
        if (!clip || !source.IsRunning())
            return;
        const Voice& voice = voices.emplace_back(Voice{++lastVoice, source, clip, gain, isMain});
        if (device)
            device->Start(voice.id, clip.data->file, SettingsOf(voice));
        // Raised last, when the voice reference is no longer needed: a handler that starts another
        // clip may make the vector reallocate.
        if (!source.mute)
            onClipStarted.Raise(clip);
    }

    // Without `oneShotsToo` only the main voice goes, which lets Play restart the clip under
    // one-shots that are still sounding.
    void Stop(const AudioSource& source, bool oneShotsToo) {
        std::erase_if(voices, [&](const Voice& voice) {
            const bool stops = voice.source.Get() == &source && (voice.isMain || oneShotsToo);
            if (stops && device)
                device->Stop(voice.id);
            return stops;
        });
    }

    bool IsPlaying(const AudioSource& source) const {
        return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
    }

    std::optional<AudioDevice> device;
    Event<const AudioClip&> onClipStarted;

private:
    // A voice holds its own AudioClip, so giving the source another clip leaves this one's length
    // and data in place.
    struct Voice {
        std::uint64_t id;
        Ref<AudioSource> source;
        AudioClip clip;
        float gain;
        bool isMain;
        float played = 0;
    };

    // Reads the source without a null check, so a voice must not outlive it; OnDisable drops the
    // voices through Stop. A volume of 0.5 and a one-shot scale of 0.5 give a gain of 0.25. Only
    // the volume is clamped, not the scale. A negative pitch counts as 0, which holds the voice
    // where it is. One-shots never loop.
    static AudioDevice::Settings SettingsOf(const Voice& voice) {
        const AudioSource& source = *voice.source;
        return {source.mute ? 0 : Clamp01(source.volume) * voice.gain, std::max(source.pitch, 0.0f),
                source.loop && voice.isMain, source.paused};
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::EndOfFrame)
            return;
        for (Voice& voice : voices) {
            const AudioDevice::Settings settings = SettingsOf(voice);
            // Time runs at the voice's pitch: a 3 second clip at pitch 2 is over after 1.5 seconds
            // of steps.
            if (!settings.paused)
                voice.played += Time::STEP * settings.pitch;
            // Wrapping keeps a looping voice below its length, so the erase below passes it over:
            // 2.25 in a 2 second clip becomes 0.25. Once `loop` is turned off, the voice plays to
            // its end and goes.
            if (settings.loop)
                voice.played = std::fmod(voice.played, voice.clip.Length());
            if (device)
                device->Change(voice.id, settings);
        }
        // The device lets a finished voice ring out by itself.
        std::erase_if(voices, [](const Voice& voice) { return voice.played >= voice.clip.Length(); });
    }

    std::vector<Voice> voices;
    std::uint64_t lastVoice = 0;
};

AudioClip::AudioClip(std::string_view name) {
    const std::string fileName = fmt::format("audio/{}.ogg", name);
    data = Assets::Cached<Data>(fileName, [&] {
        const auto length = VorbisLength(Assets::Read(fileName));
        if (!length)
            throw AssetError(fileName, "not an Ogg Vorbis sound");
        return std::make_shared<Data>(Data{std::string(name), Assets::Locate(fileName), *length});
    });
}

const std::string& AudioClip::Name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

float AudioClip::Length() const {
    return data ? data->length : 0;
}

// Empty text clears the clip. A bad name does not return false; the constructor's AssetError
// passes through to the caller.
bool ParseValue(std::string_view text, AudioClip& clip) {
    clip = text.empty() ? AudioClip() : AudioClip(text);
    return true;
}

// The old main voice is stopped even when `clip` is empty and nothing new starts.
void AudioSource::Play() {
    paused = false;
    World::Use<Mixer>().Stop(*this, false);
    World::Use<Mixer>().Start(*this, clip, 1, true);
}

// Leaves `paused` alone, so a one-shot on a paused source waits for Resume.
void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    World::Use<Mixer>().Start(*this, shot, volumeScale, false);
}

void AudioSource::Stop() {
    paused = false;
    World::Use<Mixer>().Stop(*this, true);
}

// One-shots count too, and a paused source reports false though its voices are kept.
bool AudioSource::IsPlaying() const {
    return !paused && World::Use<Mixer>().IsPlaying(*this);
}

void AudioSource::Bind(Binder& scene) {
    scene.Value("clip", clip);
    scene.Value("volume", volume);
    scene.Value("pitch", pitch);
    scene.Value("loop", loop);
    scene.Value("mute", mute);
    scene.Value("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void OpenAudioDevice() {
    try {
        // If the constructor throws, the optional stays empty, and the Mixer's device checks then
        // skip every call.
        World::Use<Mixer>().device.emplace();
    } catch (const std::runtime_error& error) {
        log::Warning("Playing without sound: {}", error.what());
    }
}

Event<const AudioClip&>& OnClipStarted() {
    return World::Use<Mixer>().onClipStarted;
}

} // namespace engine
