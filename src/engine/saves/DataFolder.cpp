/*
 * Finds, opens and locks the folder for the player's files, and turns names into paths inside it.
 * Open must come before Path, which reads the root through `current`.
 */
#include "engine/saves/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <csignal>
#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

namespace {

Ref<DataFolder> current;

// An unset, empty or relative value counts as absent.
fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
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
    // Normalizing first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
    // refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw std::invalid_argument(fmt::format("\"{}\" leads out of the data folder", name));
    fs::path along = current->root;
    // For "shots/" the parent path is "shots", so the named folder is checked too; for
    // "shots/a.png" the check stops before the file.
    for (const fs::path& part : relative.parent_path()) {
        along /= part;
        if (!SetAsideUnlessFolder(along))
            break;
    }
    return current->root / relative;
}

DataFolder::DataFolder(const fs::path& location) : root(fs::absolute(location)), lock(root, "the game") {}

DataFolder::~DataFolder() = default;

} // namespace engine
