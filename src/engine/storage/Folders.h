#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Empty when the folder is there or can be made, and can be written to; otherwise what stands in the way, said for
/// whoever named it.
std::string FolderFault(const std::filesystem::path& folder);

} // namespace engine
