#pragma once

#include "engine/storage/Files.h"
#include "game/Engine.h"

namespace game {

class UserData;

/// Writes and reads whole records. A save that fails leaves the old file as it was.
class SaveGameData {
public:
    /// False until the splash has handed over to the gameplay scene.
    static inline Global<bool> isGameplaySceneActive;

    static bool SaveUserDetail(UserData& data, const std::filesystem::path& path);
    /// Empty when there is no usable profile at this path. A damaged one is set aside, unless only some of its fields
    /// are damaged: those are mended, and the file as it was is kept beside it.
    static std::optional<UserData> RetrieveuserDetail(const std::filesystem::path& path);

    template <class T>
    static bool SaveData(const T& data, const std::filesystem::path& path) {
        return engine::SaveJsonFile(path, data, engine::FileAccess::OwnerOnly);
    }
    /// Empty when the file is missing, or damaged and now set aside.
    template <class T>
    static std::optional<T> GetData(const std::filesystem::path& path) {
        return engine::LoadJsonFile<T>(path);
    }
};

} // namespace game
