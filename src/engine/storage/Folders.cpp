#include "engine/storage/Folders.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// "saves/" names the folder "saves".
fs::path Named(const fs::path& folder) {
    return folder.has_filename() ? folder : folder.parent_path();
}

/// The path itself or the nearest folder above it that is there; the current folder when nothing of it is.
fs::path NearestThere(fs::path path) {
    std::error_code error;
    while (!path.empty() && !fs::exists(fs::symlink_status(path, error)) && path != path.root_path())
        path = path.parent_path();
    return path.empty() ? "." : path;
}

/// Where the name leads once every link on the way is followed, as whatever opens a file below it sees it; the part of
/// it that is not there yet is taken as it is written.
fs::path Resolved(const fs::path& absolute) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

std::string LengthFault(const fs::path& folder, const fs::path& there, const FolderRoom& room) {
    const long longestName = pathconf(there.c_str(), _PC_NAME_MAX);
    const std::size_t nameLimit = longestName > 0 ? static_cast<std::size_t>(longestName) : NAME_MAX;
    for (const fs::path& part : folder)
        if (part.native().size() > nameLimit)
            return fmt::format("{} holds a name of more than {} bytes, which this system does not take",
                               folder.string(), nameLimit);
    const std::size_t longest = room.whole > room.below ? room.whole - room.below : 0;
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    const fs::path resolved = Resolved(absolute);
    if (resolved.native().size() <= longest)
        return "";
    if (resolved == absolute.lexically_normal())
        return fmt::format("{} is too long a name for a data folder, which takes at most {} bytes", folder.string(),
                           longest);
    return fmt::format("{} leads to {}, too long a name for a data folder, which takes at most {} bytes",
                       folder.string(), resolved.string(), longest);
}

/// By the effective user, as the program will write.
bool MayWriteIn(const fs::path& folder) {
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

std::string FolderNameFault(const fs::path& folder, const FolderRoom& room) {
    const fs::path named = Named(folder);
    return LengthFault(named, NearestThere(named), room);
}

std::string FolderFault(const fs::path& folder, const FolderRoom& room) {
    if (folder.empty())
        return "an empty name is no folder";
    if (std::string fault = FolderNameFault(folder, room); !fault.empty())
        return fault;
    const fs::path named = Named(folder);
    const fs::path there = NearestThere(named);
    std::error_code error;
    // A link is followed: one that leads to a folder will do.
    const fs::file_status status = fs::status(there, error);
    std::string what;
    if (!fs::is_directory(status))
        what = fs::is_regular_file(status) ? "a file, not a folder" : "not a folder";
    else if (!MayWriteIn(there))
        what = "a folder that cannot be written to";
    else
        return "";
    if (there == named)
        return fmt::format("{} is {}", folder.string(), what);
    return fmt::format("{} is {}, so {} cannot be made in it", there.string(), what, folder.string());
}

} // namespace engine
