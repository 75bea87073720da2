#pragma once

#include "engine/saves/DataFolder.h"

namespace game {

/// Where the developer's tools write: "project" in the data folder.
inline std::filesystem::path ProjectPath(std::string_view name = {}) {
    const std::filesystem::path folder = engine::DataFolder::Path("project");
    return name.empty() ? folder : folder / name;
}

} // namespace game
