/*
 * Finds shipped files by relative name in a stack of folders, so that a folder mounted later can
 * replace single files of an earlier one. Exists, Locate and Read share one search and thus agree
 * on which file wins, while List merges all the folders.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

Global<std::vector<fs::path>> mounted;

std::vector<fs::path> Folders() {
    // Newest mount first, with the folder beside the executable last.
    std::vector<fs::path> folders(mounted->rbegin(), mounted->rend());
    folders.push_back(ExecutableFolder() / "assets");
    return folders;
}

bool StaysInside(const fs::path& name) {
    // Refuses ".." anywhere, even in "a/../b", which would stay inside.
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

std::optional<fs::path> Search(std::string_view name) {
    // With an error code, a folder that cannot be examined counts as a miss instead of throwing.
    std::error_code ignored;
    if (StaysInside(name))
        for (const fs::path& folder : Folders())
            if (fs::is_regular_file(folder / name, ignored))
                return folder / name;
    return std::nullopt;
}

} // namespace

AssetError::AssetError(std::string_view where, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", where, reason)) {}

void Assets::Mount(fs::path folder) {
    mounted->push_back(std::move(folder));
}

bool Assets::Exists(std::string_view name) {
    return Search(name).has_value();
}

fs::path Assets::Locate(std::string_view name) {
    if (auto file = Search(name))
        return *file;
    throw AssetError(name, "no such file in the assets");
}

std::string Assets::Read(std::string_view name) {
    const std::ifstream file(Locate(name), std::ios::binary);
    if (!file)
        throw AssetError(name, "cannot be read");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The set sorts the names and merges a file found in several folders into one.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Folders())
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored))
            if (entry.is_regular_file(ignored))
                names.insert(folder / entry.path().filename());
    return {names.begin(), names.end()};
}

fs::path ExecutableFolder() {
    // The link is read on the first call and the result kept.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

} // namespace engine
