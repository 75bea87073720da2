#pragma once

#include "game/Engine.h"
#include "game/track/road/ChunkSpawnDetails.h"

namespace engine::ui {
class Dropdown;
class TextField;
} // namespace engine::ui

namespace game {

/// One row of the layout form: an obstacle and its place on the tile's grid.
class GridDetails : public Component {
public:
    ObstacleSpawnDetail GetData() const;

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::Dropdown> segmengridIndex, laneIndex, obstacleIndex;
};

/// A form that appends one tile's obstacle layout to a file, as a member to paste into the game's table of layouts.
class ObstaclejsonCreator : public Component {
public:
    void AddGrids();
    void CreateJsonIndex();
    void InitData();
    std::string GetJson() const;
    std::string ObstacleJson() const;

private:
    void Bind(Binder& scene) override;
    void OnStart() override { InitData(); }

    Ref<engine::ui::TextField> segmentName;
    std::vector<Ref<GridDetails>> allGridDetails, activeGridDetails;
};

} // namespace game
