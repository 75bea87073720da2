#pragma once

#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// What the files that a program keeps in a folder ask of the folder's name.
struct FolderRoom {
    /// The longest name that the program adds to the folder's, as "/saves/today.json".
    std::size_t below = 0;
    /// The longest full name that whatever opens those files takes.
    std::size_t whole = PATH_MAX - 1;
};

/// Empty when the folder is there or can be made, and can be written to; otherwise what stands in the way, said for
/// whoever named it.
std::string FolderFault(const std::filesystem::path& folder, const FolderRoom& room);
/// Empty when the system takes the folder's name, and the full names of what is kept in it fit the room, as measured
/// on the folder that is opened in the end, past any link on the way; otherwise why not, as `FolderFault` says it.
std::string FolderNameFault(const std::filesystem::path& folder, const FolderRoom& room);

} // namespace engine
