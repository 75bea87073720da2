#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Empty when the folder is there or can be made, and can be written to; otherwise what stands in the way, said for
/// whoever named it.
std::string FolderFault(const std::filesystem::path& folder);
/// Empty when the system takes the folder's name and the names of what is kept in it; otherwise why not, as
/// `FolderFault` says it.
std::string FolderNameFault(const std::filesystem::path& folder);

} // namespace engine
