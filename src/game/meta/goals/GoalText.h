#pragma once

#include <string>

namespace engine {
class JsonFields;
}

namespace game {

/// A text that the server sends in both languages.
struct GoalText {
    std::string english, arabic;

    /// In the profile's language, with the target in place of "{0}".
    std::string GetText(int target = 0) const;
    void Fields(engine::JsonFields& f);
};

} // namespace game
