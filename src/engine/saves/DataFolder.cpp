#include "engine/saves/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

Ref<DataFolder> current;

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

/// Whether another copy of the game holds it. Any other failure, as on a file system without locks, lets the game go
/// on, since it cannot tell.
bool IsLockedElsewhere(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace

fs::path DataFolder::DefaultLocation() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / "sorrik";
}

void DataFolder::Open(const fs::path& location) {
    // Under a limit on file sizes, a save is to fail like any other and not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    current = &World::Current().AddSystem(std::make_unique<DataFolder>(location));
}

bool DataFolder::IsOpen() {
    return static_cast<bool>(current);
}

fs::path DataFolder::Path(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw std::invalid_argument(fmt::format("\"{}\" leads out of the data folder", name));
    fs::path along = current->root;
    for (const fs::path& part : relative.parent_path()) {
        along /= part;
        if (!SetAsideUnlessFolder(along))
            break;
    }
    return current->root / relative;
}

DataFolder::DataFolder(const fs::path& location) : root(fs::absolute(location)) {
    std::error_code ignored;
    fs::create_directories(root, ignored);
    // The folder itself is locked, since whatever lies at a path in it may be removed or replaced while the game runs.
    folder = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0 && IsLockedElsewhere(folder))
        RefuseSecondCopy();
    LockTheLockFile();
}

void DataFolder::LockTheLockFile() {
    // Copies from before the folder was locked know only this file.
    const fs::path lockFile = root / "lock";
    // Anything but a regular file there is set aside as a damaged file is: a folder would pass for a data folder
    // that cannot be written, and take no lock.
    SetAsideUnlessRegular(lockFile);
    // Without blocking, so that a pipe put there after the check cannot hang the launch.
    lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (lock < 0) {
        // Nothing can be kept, and the game says so; another copy could not keep anything here either.
        log::Error("Cannot use the data folder {}: {}", root.string(), std::strerror(errno));
        NoteWriteFailure(lockFile);
        return;
    }
    if (IsLockedElsewhere(lock))
        RefuseSecondCopy();
}

void DataFolder::RefuseSecondCopy() {
    // A constructor that throws runs no destructor.
    CloseDescriptors();
    // A backup of the folder by hard links shares the lock file, which copies from before the folder was locked still
    // hold, and so also the refusal.
    std::error_code error;
    const bool isShared = fs::hard_link_count(root / "lock", error) > 1 && !error;
    throw std::runtime_error(fmt::format("another copy of the game is using {}{}", root.string(),
                                         isShared ? " or a folder linked to it" : ""));
}

void DataFolder::CloseDescriptors() {
    for (int* descriptor : {&lock, &folder})
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
}

DataFolder::~DataFolder() {
    CloseDescriptors();
}

} // namespace engine
