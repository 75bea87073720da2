/*
 * Keeps one JSON record per name. Saving, loading, checking and deleting all build the path in
 * GetFullPath, so they agree on the file.
 */
#pragma once

#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"

namespace game {

/// JSON records in named files of the data folder. Saving and loading throw when they fail.
class IOManager {
public:
    static constexpr std::string_view fileExtension = ".txt";

    static std::filesystem::path GetFullPath(std::string_view name) {
        // Names come without the extension: "profile" becomes profile.txt in the data folder.
        return engine::DataFolder::Path(fmt::format("{}{}", name, fileExtension));
    }
    static bool Exists(std::string_view name) { return engine::FileExists(GetFullPath(name)); }
    static void DeleteAsset(std::string_view name) { engine::RemoveFile(GetFullPath(name)); }

    template <class T>
    static void SaveFile(const T& record, std::string_view name) {
        if (!engine::SaveJsonFile(GetFullPath(name), record))
            throw std::runtime_error(fmt::format("cannot write {}", GetFullPath(name).string()));
    }
    // T appears only in the return type, so callers must name it, as in LoadFile<T>(name). Where a
    // record may not have been saved yet, ask Exists first.
    template <class T>
    static T LoadFile(std::string_view name) {
        const std::optional<std::string> text = engine::ReadFile(GetFullPath(name));
        if (!text)
            throw std::runtime_error(fmt::format("cannot read {}", GetFullPath(name).string()));
        return *engine::ParseJson<T>(*text);
    }
};

} // namespace game
