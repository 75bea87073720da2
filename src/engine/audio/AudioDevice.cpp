/*
 * Mixes all voices in software and feeds them to SDL_mixer through its music hook. The game's side
 * starts, changes and stops voices, while SDL's audio thread calls Fill to add them up; the mutex
 * guards the channels they share. Decoded sounds are kept by file until the device closes, so
 * channels can hold plain pointers to them.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int BUFFER_FRAMES = 1024;

} // namespace

// Every clip is mono or is heard as such, which halves the memory that decoded music takes.
AudioDevice::AudioDevice() {
    // The 0 allows no change of format, so SDL converts for the hardware and the code below can
    // count on 16-bit mono.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_FRAMES, nullptr, 0) != 0)
        throw std::runtime_error(Mix_GetError());
    // The hook keeps this address, so the object must stay where it is until the destructor
    // unhooks it.
    Mix_HookMusic(
        [](void* device, Uint8* stream, int bytes) {
            static_cast<AudioDevice*>(device)->Fill(reinterpret_cast<std::int16_t*>(stream),
                                                    bytes / sizeof(std::int16_t));
        },
        this);
}

AudioDevice::~AudioDevice() {
    // Comes first, so that Fill no longer runs when the sounds it reads are freed.
    Mix_HookMusic(nullptr, nullptr);
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(std::uint64_t voice, const std::filesystem::path& file, const Settings& settings) {
    // Decoded before the lock is taken, so that loading a file does not hold up the audio thread.
    if (const Mix_Chunk* sound = Decode(file)) {
        const std::lock_guard lock(mutex);
        channels.emplace(voice, Channel{sound, settings});
    }
}

void AudioDevice::Change(std::uint64_t voice, const Settings& settings) {
    const std::lock_guard lock(mutex);
    // A voice that has run out is already gone from the map, and a change to it is ignored.
    if (const auto channel = channels.find(voice); channel != channels.end())
        channel->second.settings = settings;
}

void AudioDevice::Stop(std::uint64_t voice) {
    const std::lock_guard lock(mutex);
    channels.erase(voice);
}

const Mix_Chunk* AudioDevice::Decode(const std::filesystem::path& file) {
    // A file that fails to load keeps its empty entry, so it is tried and warned about once.
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!entry->second)
            log::Warning("{}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
}

void AudioDevice::Fill(std::int16_t* samples, std::size_t count) {
    sum.assign(count, 0);
    {
        const std::lock_guard lock(mutex);
        for (auto channel = channels.begin(); channel != channels.end();)
            channel = Mix(channel->second) ? std::next(channel) : channels.erase(channel);
    }
    // Summed as floats and clamped at the end: two voices at 30000 give 32767 rather than wrapping
    // round to a negative value.
    std::ranges::transform(
        sum, samples, [](float value) { return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f)); });
}

/// Returns false once the sound has run out.
bool AudioDevice::Mix(Channel& channel) {
    const auto* source = reinterpret_cast<const std::int16_t*>(channel.sound->abuf);
    const std::size_t length = channel.sound->alen / sizeof(std::int16_t);
    // A paused voice keeps its channel and its position.
    if (channel.settings.paused)
        return true;
    for (float& out : sum) {
        if (channel.position >= length) {
            if (!channel.settings.loop || length == 0)
                return false;
            // Keeps the overshoot, so the loop has no hitch: with length 100, position 100.5
            // becomes 0.5.
            channel.position = std::fmod(channel.position, length);
        }
        const auto index = static_cast<std::size_t>(channel.position);
        const auto blend = static_cast<float>(channel.position - index);
        // Position 2.25 takes 0.75 of sample 2 and 0.25 of sample 3. The modulo pairs the last
        // sample with the first and keeps the index in range.
        out += (source[index] * (1 - blend) + source[(index + 1) % length] * blend) * channel.settings.gain;
        channel.position += channel.settings.pitch;
    }
    return true;
}

} // namespace engine
