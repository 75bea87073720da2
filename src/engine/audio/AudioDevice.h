#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The sound card. SDL_mixer decodes; the mixing is ours, because voices need a pitch.
class AudioDevice {
public:
    struct Settings {
        float gain = 1, pitch = 1;
        bool loop = false, paused = false;
    };

    /// Throws when there is no device.
    AudioDevice();
    ~AudioDevice();

    void Start(std::uint64_t voice, const std::filesystem::path& file, const Settings& settings);
    void Change(std::uint64_t voice, const Settings& settings);
    void Stop(std::uint64_t voice);

private:
    struct Channel {
        const Mix_Chunk* sound;
        Settings settings;
        double position = 0;
    };

    const Mix_Chunk* Decode(const std::filesystem::path& file);
    void Fill(std::int16_t* samples, std::size_t count);
    bool Mix(Channel& channel);

    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> sounds;
    std::vector<float> sum;
    std::mutex mutex;
    std::map<std::uint64_t, Channel> channels;
};

} // namespace engine
