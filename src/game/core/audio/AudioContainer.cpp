/*
 * Collects sound and music clips into two registries shared by all containers and looks them up by
 * name. Bind reads the records and OnCreate then registers them, in that order; records that join
 * the lists later, or are renamed, don't reach the registries by themselves.
 */
#include "game/core/audio/AudioContainer.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(AudioContainer);

namespace {

struct Registry {
    std::string_view kind;
    std::map<std::string, engine::AudioClip> clips;

    // The first clip under a name stays; a later one with the same name is only reported.
    void Add(const std::vector<SFXSet>& records) {
        for (const SFXSet& record : records)
            if (!clips.emplace(record.ID, record.audioClip).second)
                Log::PrintWarning("Doubled {} : {}", kind, record.ID);
    }

    engine::AudioClip Find(const std::string& id) const {
        if (const auto found = clips.find(id); found != clips.end())
            return found->second;
        Log::PrintWarning("No Target {}:{}", kind, id);
        // An unknown name gives an empty clip and a warning, so callers must be ready for one.
        return {};
    }
};

Global<Registry> sfxMaps{Registry{"SFX"}};
Global<Registry> musicMaps{Registry{"BGM"}};

void ReadRecords(Binder& scene, std::string_view element, std::vector<SFXSet>& records) {
    scene.Records(element, [&](Binder& entry) {
        SFXSet& record = records.emplace_back();
        entry.RequiredValue("ID", record.ID);
        entry.RequiredValue("audioClip", record.audioClip);
    });
}

void TakeDropped(std::vector<engine::AudioClip>& dropped, std::vector<SFXSet>& records) {
    // The exchange empties the list before the loop. InputAllAudios runs on every update, and each
    // clip must become a record only once.
    for (const engine::AudioClip& clip : std::exchange(dropped, {}))
        records.push_back({clip.Name(), clip});
}

} // namespace

engine::AudioClip AudioContainer::getAudioClip(const std::string& id) {
    return sfxMaps->Find(id);
}

engine::AudioClip AudioContainer::getMusic(const std::string& id) {
    return musicMaps->Find(id);
}

void AudioContainer::ResetAllNames() {
    for (auto* records : {&list_sfxList, &list_musicList})
        for (SFXSet& record : *records)
            record.ID = record.audioClip.Name();
}

void AudioContainer::InputAllAudios() {
    TakeDropped(d_audioList, list_sfxList);
    TakeDropped(d_musicList, list_musicList);
}

void AudioContainer::Bind(Binder& scene) {
    ReadRecords(scene, "sfx", list_sfxList);
    ReadRecords(scene, "music", list_musicList);
}

void AudioContainer::OnCreate() {
    sfxMaps->Add(list_sfxList);
    musicMaps->Add(list_musicList);
}

} // namespace game
