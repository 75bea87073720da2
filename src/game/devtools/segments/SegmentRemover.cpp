/*
 * Strips the typed names from both sides of a table of segment connections. RemoveSegment reads
 * the table through the assets, builds a reduced one in the same order, and leaves its JSON in
 * outputJson for CreateFile to write. The result is also logged and shown on screen, even if no
 * file was written.
 */
#include "game/devtools/segments/SegmentRemover.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "game/core/common/Log.h"
#include "game/devtools/ProjectFolder.h"
#include "game/ui/popups/AlertFactory.h"

namespace game {

REGISTER_COMPONENT(SegmentRemover);

namespace {

/// From segments to those that may follow them, both as comma-separated names.
using Connections = engine::OrderedMap<std::string, std::string>;

// TABLE is looked up among the assets, where this folder is mounted. COPY is joined to the folder
// itself and has another name, so the source table stays as it was.
constexpr char RESOURCES[] = "Game/Assets/Resources";
constexpr char TABLE[] = "ObstacleTextAsset/SegmentSpawnData.json";
constexpr char COPY[] = "ObstacleTextAsset/SegmentSpawnData_new.Json";

/// Also drops repeats.
std::string Without(std::vector<std::string> unwanted, std::string_view names) {
    // The list is a copy that grows by each name met, which makes a second occurrence unwanted
    // too. Without B, "A,B,A,C" becomes "A,C".
    std::vector<std::string> kept;
    for (const std::string& name : engine::Split(names, ',')) {
        if (std::ranges::count(unwanted, name) == 0)
            kept.push_back(name);
        unwanted.push_back(name);
    }
    return fmt::to_string(fmt::join(kept, ","));
}

} // namespace

void SegmentRemover::Bind(Binder& scene) {
    scene.Field("segmentsToRemove", segmentsToRemove);
    scene.Field("output", output);
    scene.Operation("RemoveSegment", {this, &SegmentRemover::RemoveSegment});
}

void SegmentRemover::OnCreate() {
    // A table of the developer's own takes the place of the sample.
    engine::Assets::Mount(ProjectPath(RESOURCES));
}

void SegmentRemover::RemoveSegment() {
    if (!engine::Assets::Exists(TABLE))
        return Log::PrintWarning("Cannot find file!");
    const auto table = engine::ParseJson<Connections>(engine::Assets::Read(TABLE));
    if (!table)
        return AlertFactory::Instance()->DisplayAlert(fmt::format("Cannot read {}: {}", TABLE, table.Error()));

    const std::vector<std::string> unwanted = engine::Split(segmentsToRemove->GetText(), ',');
    Connections reduced;
    for (const auto& [starting, connecting] : *table) {
        const std::string key = Without(unwanted, starting);
        // Two keys can become one: without B, both "A,B" and "A" end as "A". The first keeps its
        // connections, and those of the later one are not merged in.
        if (reduced.contains(key))
            Log::PrintWarning("Dropped \"{}\": \"{}\" has its connections already", starting, key);
        else
            reduced[key] = Without(unwanted, connecting);
    }
    // Has to be set before CreateFile, which writes this member.
    outputJson = engine::ToJsonText(reduced);
    CreateFile();
    Log::Print("output - {}", outputJson);
    output->SetText(engine::ToJsonText(reduced, true));
}

void SegmentRemover::CreateFile() const {
    const std::filesystem::path file = ProjectPath(RESOURCES) / COPY;
    // With an earlier copy in place this ends without an alert. That copy must be moved away
    // before a new one can be written.
    if (!engine::FileExists(file) && !engine::WriteFile(file, outputJson))
        AlertFactory::Instance()->DisplayAlert(fmt::format("Cannot write {}", file.string()));
}

} // namespace game
