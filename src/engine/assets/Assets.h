#pragma once

#include "engine/base/Global.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Missing or malformed content. The message starts with the file, and the line where there is one.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view where, std::string_view reason);
};

/// The files shipped with the game, by their path below assets/.
class Assets {
public:
    /// Adds a folder that is searched before the others until the application ends. The last resort is "assets"
    /// beside the executable.
    static void Mount(std::filesystem::path folder);

    static bool Exists(std::string_view name);
    // These throw `AssetError` for a missing file, and for a name that leads out of the assets.
    static std::filesystem::path Locate(std::string_view name);
    static std::string Read(std::string_view name);
    /// The names of the files directly in a folder, sorted, with the folder in front.
    static std::vector<std::string> List(std::string_view folder);

    /// Calls `load` once per launch for each name.
    template <class T, class Load>
    static std::shared_ptr<T> Cached(std::string_view name, Load load) {
        auto& loaded = *cache<T>;
        if (const auto found = loaded.find(name); found != loaded.end())
            return found->second;
        std::shared_ptr<T> asset = load();
        loaded.emplace(name, asset);
        return asset;
    }

private:
    template <class T>
    static inline Global<std::map<std::string, std::shared_ptr<T>, std::less<>>> cache;
};

/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

} // namespace engine
