#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The language editor's files. Each failure is shown as an alert.
namespace game::SerializeJSON {

std::filesystem::path DataPath();
void SaveData(const std::string& name, std::string_view json);
/// Also finds the file under its lower-case name.
std::optional<std::string> LoadData(const std::string& name);

} // namespace game::SerializeJSON
