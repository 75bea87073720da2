/*
 * Reads a text for two languages from JSON in either form, picks the one to show, and writes a
 * single plain text when both are equal.
 */
#include "game/ui/text/RemoteText.h"

#include "engine/storage/Json.h"
#include "game/ui/text/Localizer.h"

namespace game {

std::string RemoteText::Shown() const {
    const bool showsArabic = Localizer::IsArabic() && !arabic.empty();
    return Localizer::Shape(showsArabic ? arabic : english);
}

bool ReadJson(const engine::Json& json, RemoteText& text, std::string& error) {
    // Null counts as success and leaves the text as it was.
    if (json.IsNull())
        return true;
    if (const std::optional<std::string> plain = json.AsText()) {
        text = {*plain, *plain};
        return true;
    }
    if (!json.IsObject()) {
        error = "neither a text nor {\"english\": ..., \"arabic\": ...}";
        return false;
    }
    for (const auto& [name, field] : {std::pair("english", &text.english), std::pair("arabic", &text.arabic)})
        if (!engine::ReadJson(json[name], *field, error)) {
            // Names the field that failed, as in "arabic: " before the inner message.
            error.insert(0, std::string(name) + ": ");
            return false;
        }
    return true;
}

engine::Json ToJson(const RemoteText& text) {
    if (text.english == text.arabic)
        return text.english;
    return engine::Json::Object({{"english", text.english}, {"arabic", text.arabic}});
}

} // namespace game
