/*
 * Turns a settings name into its asset path and joins the build's reminders into one text.
 */
#include "game/backend/config/Settings.h"

#include "engine/base/Strings.h"

namespace game {

std::string SettingsFile(std::string_view name) {
    return "settings/" + engine::ReplaceAll(engine::ToLower(name), " ", "_") + ".json";
}

std::string BuildSettings::GetRemiderString() const {
    std::string text;
    // Every reminder ends its line, the last one included.
    for (const std::string& reminder : reminders)
        text += reminder + '\n';
    return text;
}

} // namespace game
