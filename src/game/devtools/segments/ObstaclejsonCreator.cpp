/*
 * Gathers the rows of a form into one tile's layout and appends it, under the segment's name, to a
 * text file. The rows exist from the start and are only shown or hidden: activeGridDetails is the
 * leading part of allGridDetails that is in use. InitData brings the form back to a single row, at
 * the start and after each layout that was written.
 */
#include "game/devtools/segments/ObstaclejsonCreator.h"

#include "engine/storage/Files.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "game/devtools/ProjectFolder.h"
#include "game/ui/popups/AlertFactory.h"

namespace game {

REGISTER_COMPONENT(GridDetails);
REGISTER_COMPONENT(ObstaclejsonCreator);

namespace {

constexpr int LANES = 3;
constexpr char LAYOUT_FILE[] = "Game/Assets/Resources/ObstacleTextAsset/ObstacleSpawndata.Json";

bool Append(const std::filesystem::path& file, const std::string& text) {
    // A missing file counts as empty. One that exists but cannot be read gives no value and stops
    // the write, which would otherwise replace its contents with the new text alone.
    const auto earlier = engine::FileExists(file) ? engine::ReadFile(file) : "";
    return earlier && engine::WriteFile(file, *earlier + text);
}

} // namespace

void GridDetails::Bind(Binder& scene) {
    scene.Field("segmengridIndex", segmengridIndex);
    scene.Field("laneIndex", laneIndex);
    scene.Field("obstacleIndex", obstacleIndex);
}

ObstacleSpawnDetail GridDetails::GetData() const {
    // Places are numbered across the lanes and then along the tile: grid row 2 and lane 1 give 2 *
    // 3 + 1 = 7. The obstacle is a plain cast, so the dropdown's options must stand in the order
    // of ObstacleCategory's values.
    return {.index = segmengridIndex->Value() * LANES + laneIndex->Value(),
            .category = static_cast<ObstacleCategory>(obstacleIndex->Value()),
            .length = ObstacleLengthEnum::LengthOne};
}

void ObstaclejsonCreator::Bind(Binder& scene) {
    scene.Field("segmentName", segmentName);
    scene.Field("allGridDetails", allGridDetails);
    engine::ui::BindClick(scene, "AddGrid", {this, &ObstaclejsonCreator::AddGrids});
    engine::ui::BindClick(scene, "createJson", {this, &ObstaclejsonCreator::CreateJsonIndex});
}

void ObstaclejsonCreator::InitData() {
    for (const Ref<GridDetails>& row : allGridDetails)
        row->GetObject().SetActive(false);
    activeGridDetails.clear();
    AddGrids();
}

void ObstaclejsonCreator::AddGrids() {
    // The count of rows in use is also the index of the next one to show. With all of them in use
    // nothing happens.
    if (activeGridDetails.size() < allGridDetails.size())
        activeGridDetails.emplace_back(allGridDetails[activeGridDetails.size()])->GetObject().SetActive(true);
}

std::string ObstaclejsonCreator::ObstacleJson() const {
    ChunkSpawnDetails layout;
    for (const Ref<GridDetails>& row : activeGridDetails)
        layout.obstacles.push_back(row->GetData());
    return engine::ToJsonText(layout);
}

std::string ObstaclejsonCreator::GetJson() const {
    // The layout is encoded twice, so that it becomes a JSON string holding JSON: {"a":1} turns
    // into "{\"a\":1}". The comma at the end lets another member follow.
    return fmt::format("\n{}:{},", engine::ToJsonText(segmentName->GetText()), engine::ToJsonText(ObstacleJson()));
}

void ObstaclejsonCreator::CreateJsonIndex() {
    const std::filesystem::path file = ProjectPath(LAYOUT_FILE);
    // The form is cleared only after a write that worked, so a failure loses none of the entries.
    if (Append(file, GetJson()))
        InitData();
    else
        AlertFactory::Instance()->DisplayAlert(fmt::format("Cannot write {}", file.string()));
}

} // namespace game
