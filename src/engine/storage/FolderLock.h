#pragma once

#include "engine/storage/Descriptor.h"

#include <filesystem>
#include <string_view>

namespace engine {

/// Holds a folder for one program at a time, for as long as it lives: the folder itself, and the file "lock" in it,
/// which copies from before the folder was locked know alone. Nothing in the folder is touched before the folder is
/// held.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws, with a message that names `holder` ("the game"), when another
    /// holds it. Any other failure lets the program go on, since it cannot tell: a file system without locks, or a
    /// lock file that cannot be made, which counts as a failed write (`IsWritingFailing`).
    FolderLock(const std::filesystem::path& folder, std::string_view holder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    void LockTheLockFile(const std::filesystem::path& folder, std::string_view holder);
    [[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view holder);

    Descriptor folder;
    Descriptor lock;
};

} // namespace engine
