#pragma once

#include "engine/scene/Binder.h"

namespace engine::ui {

/// Reads an attribute that is one of a few words. Returns whether it was there.
template <class T>
bool BindChoice(Binder& scene, std::string_view attribute, T& value,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    std::string word;
    if (!scene.Value(attribute, word))
        return false;

    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == word) {
            value = choice;
            return true;
        }
        known += fmt::format(" {}", name);
    }
    scene.Fail(fmt::format("{}=\"{}\" is not one of:{}", attribute, word, known));
}

} // namespace engine::ui
