#pragma once

#include "engine/scene/World.h"
#include "engine/storage/FolderLock.h"

#include <filesystem>

namespace engine {

/// Where the player's files live. One launch holds it at a time.
class DataFolder final : public System {
public:
    /// $XDG_DATA_HOME/sorrik.
    static std::filesystem::path DefaultLocation();
    /// Makes and locks the folder for as long as the world lives; call it before anything else uses the world.
    /// Throws, with a message for the player, when another copy of the game holds it. A folder that cannot be written
    /// to counts as a failed write (`IsWritingFailing`), and the game goes on without keeping anything: so it does in
    /// the folder by default, while one that the player names is refused before this (`FolderFault`), as is any whose
    /// name is too long for what is kept in it (`FolderNameFault`).
    static void Open(const std::filesystem::path& location);
    static bool IsOpen();
    /// A file or folder in it; a name that ends in "/" is a folder. Throws for a name that leads out of it. Whatever
    /// stands in the place of a folder on the way to it, or of the folder it names, is set aside as a damaged file is,
    /// so that the folder can be made anew.
    static std::filesystem::path Path(std::string_view name = {});

    explicit DataFolder(const std::filesystem::path& location);
    ~DataFolder() override;

private:
    std::filesystem::path root;
    FolderLock lock;
};

} // namespace engine
