#pragma once

#include <string>

namespace engine {
class Json;
}

namespace game {

/// A text that comes from outside the game, in both languages as `{"english": ..., "arabic": ...}`, or as one plain
/// text that the operators wrote for both. A record's `Fields` reads and writes either form.
struct RemoteText {
    std::string english, arabic;

    /// In the language of the screens; the English when the Arabic is missing.
    std::string Shown() const;
    bool operator==(const RemoteText&) const = default;
};

// Found by argument-dependent lookup from the engine's JSON fields.
bool ReadJson(const engine::Json& json, RemoteText& text, std::string& error);
engine::Json ToJson(const RemoteText& text);

} // namespace game
