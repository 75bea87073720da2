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

} // namespace

FolderLock::FolderLock(const fs::path& location, std::string_view holder) {
    std::error_code ignored;
    fs::create_directories(location, ignored);
    // The folder itself is locked, since whatever lies at a path in it may be removed or replaced while it is held.
    folder = open(location.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0 && IsLockedElsewhere(folder))
        Refuse(location, holder);
    LockTheLockFile(location, holder);
}

void FolderLock::LockTheLockFile(const fs::path& location, std::string_view holder) {
    const fs::path lockFile = location / "lock";
    // Anything but a regular file there is set aside as a damaged file is: a folder would pass for a folder that
    // cannot be written, and take no lock.
    SetAsideUnlessRegular(lockFile);
    // Without blocking, so that a pipe put there after the check cannot hang the start.
    lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (lock < 0) {
        // Nothing can be kept, and the program says so; another could not keep anything here either.
        log::Error("Cannot use the data folder {}: {}", location.string(), std::strerror(errno));
        NoteWriteFailure(lockFile);
        return;
    }
    if (IsLockedElsewhere(lock))
        Refuse(location, holder);
}

void FolderLock::Refuse(const fs::path& location, std::string_view holder) {
    // A constructor that throws runs no destructor.
    CloseDescriptors();
    // A backup of the folder by hard links shares the lock file, which copies from before the folder was locked still
    // hold, and so also the refusal.
    std::error_code error;
    const bool isShared = fs::hard_link_count(location / "lock", error) > 1 && !error;
    throw std::runtime_error(fmt::format("another copy of {} is using {}{}", holder, location.string(),
                                         isShared ? " or a folder linked to it" : ""));
}

void FolderLock::CloseDescriptors() {
    for (int* descriptor : {&lock, &folder})
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
}

FolderLock::~FolderLock() {
    CloseDescriptors();
}

} // namespace engine
