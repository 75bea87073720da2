#include "engine/storage/FolderLock.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Whether another program holds it. Any other failure, as on a file system without locks, counts as free.
bool IsLockedElsewhere(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

/// The lock file as it is, or made afresh where nothing stands; -1 with errno when neither can be. A link to a file is
/// followed, but one that leads nowhere, which could not be set aside (as another user's in a shared folder), never has
/// the file made wherever it leads. Without blocking, so that a pipe put there since the look cannot hang the start.
int OpenLockFile(const fs::path& file) {
    constexpr int OPEN = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // Twice, since another copy may make the file between the two calls.
    for (int tries = 0; tries < 2; ++tries) {
        if (const int opened = open(file.c_str(), OPEN); opened >= 0 || errno != ENOENT)
            return opened;
        if (const int made = open(file.c_str(), OPEN | O_CREAT | O_EXCL, 0600); made >= 0 || errno != EEXIST)
            return made;
    }
    return -1;
}

} // namespace

FolderLock::FolderLock(const fs::path& location, std::string_view holder) {
    std::error_code ignored;
    fs::create_directories(location, ignored);
    // The folder itself is locked, since whatever lies at a path in it may be removed or replaced while it is held.
    folder = Descriptor(open(location.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen() && IsLockedElsewhere(folder.Number()))
        Refuse(location, holder);
    LockTheLockFile(location, holder);
}

void FolderLock::LockTheLockFile(const fs::path& location, std::string_view holder) {
    const fs::path lockFile = location / "lock";
    // Anything but a regular file there is set aside as a damaged file is: a folder would pass for a folder that
    // cannot be written, and take no lock.
    SetAsideUnlessRegular(lockFile);
    lock = Descriptor(OpenLockFile(lockFile));
    if (!lock.IsOpen()) {
        const int why = errno;
        // Nothing can be kept, and the program says so; another could not keep anything here either.
        log::Error("Cannot use the data folder {}: {}", location.string(),
                   why == EEXIST ? "a link in the place of its lock leads nowhere" : std::strerror(why));
        NoteWriteFailure(lockFile);
        return;
    }
    if (IsLockedElsewhere(lock.Number()))
        Refuse(location, holder);
}

void FolderLock::Refuse(const fs::path& location, std::string_view holder) {
    // A backup of the folder by hard links shares the lock file, which copies from before the folder was locked still
    // hold, and so also the refusal.
    std::error_code error;
    const bool isShared = fs::hard_link_count(location / "lock", error) > 1 && !error;
    throw std::runtime_error(fmt::format("another copy of {} is using {}{}", holder, location.string(),
                                         isShared ? " or a folder linked to it" : ""));
}

} // namespace engine
