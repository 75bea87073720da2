#include "engine/storage/Folders.h"

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The path itself or the nearest folder above it that is there; empty when nothing of it is.
fs::path NearestThere(fs::path path) {
    std::error_code error;
    while (!path.empty() && !fs::exists(fs::symlink_status(path, error)) && path != path.root_path())
        path = path.parent_path();
    return path;
}

} // namespace

std::string FolderFault(const fs::path& folder) {
    if (folder.empty())
        return "an empty name is no folder";
    // "saves/" names the folder "saves".
    const fs::path named = folder.has_filename() ? folder : folder.parent_path();
    const fs::path there = NearestThere(named);
    std::error_code error;
    // A link is followed: one that leads to a folder will do.
    const fs::file_status status = fs::status(there, error);
    if (there.empty() || fs::is_directory(status))
        return "";
    const std::string what = fs::is_regular_file(status) ? "a file, not a folder" : "not a folder";
    if (there == named)
        return fmt::format("{} is {}", folder.string(), what);
    return fmt::format("{} is {}, so {} cannot be made in it", there.string(), what, folder.string());
}

} // namespace engine
