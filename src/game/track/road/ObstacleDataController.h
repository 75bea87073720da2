#pragma once

#include "game/Engine.h"

#include <map>

namespace game {

/// Holds the layout of every platform, by name.
class ObstacleDataController : public Component {
public:
    /// The JSON text of a `ChunkSpawnDetails`; empty for an unknown name.
    static std::string GetPlatform(const std::string& key);

private:
    using Layouts = std::map<std::string, std::string>;

    void Bind(Binder& scene) override;
    void OnCreate() override { GetData(); }
    void GetData();

    static inline Global<Layouts> obstacleData;

    std::string textAssets;
};

} // namespace game
