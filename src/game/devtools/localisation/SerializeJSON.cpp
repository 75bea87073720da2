/*
 * Reads and writes language files by name in a single folder of the project folder, and tells the
 * user how it went. Both ways pass through CheckName first. The contents are handled as plain
 * text, so whether they are valid JSON is for the caller to find out.
 */
#include "game/devtools/localisation/SerializeJSON.h"

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "game/core/common/Log.h"
#include "game/devtools/ProjectFolder.h"
#include "game/ui/popups/AlertFactory.h"

namespace game::SerializeJSON {

namespace {

void Alert(std::string_view message) {
    AlertFactory::Instance()->DisplayAlert(message);
}

bool CheckName(const std::string& name, std::string_view whenEmpty) {
    if (name.empty()) {
        Alert(whenEmpty);
        Log::PrintError("No file name entered");
        return false;
    }
    // "menu/en.json" has the parent "menu" and is turned away, while "en.json" has none and
    // passes.
    if (std::filesystem::path(name).has_parent_path()) {
        Alert("Please enter a file name without a folder");
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path DataPath() {
    return ProjectPath("Localisation/LocalizationSample/Resources/Languages");
}

void SaveData(const std::string& name, std::string_view json) {
    if (!CheckName(name, "Please enter the filename to save the level"))
        return;
    // No extension is added here or in LoadData, so the name must bring its own.
    const std::filesystem::path file = DataPath() / name;
    if (engine::WriteFile(file, json))
        Alert(fmt::format("<B>{}</B> saved at \n <B>{}</B>", name, file.string()));
    else
        Alert(fmt::format("Cannot write \n <B>{}</B>", file.string()));
}

std::optional<std::string> LoadData(const std::string& name) {
    if (!CheckName(name, "Please enter the filename to load the data"))
        return std::nullopt;
    // So that there is a place to put the file that is missing.
    std::error_code ignored;
    // A failure needs no report of its own: the reads below then find nothing and lead to the
    // alert.
    std::filesystem::create_directories(DataPath(), ignored);
    // The spelling as typed goes first, then the lower-case one under which the editor saves. The
    // first file that can be read wins.
    for (const std::string& spelling : {name, engine::ToLower(name)})
        if (auto text = engine::ReadFile(DataPath() / spelling))
            return text;
    Alert("File not found. \n Tip : Ensure you have added .json as an entension.");
    Log::PrintError(" file not found");
    return std::nullopt;
}

} // namespace game::SerializeJSON
