#pragma once

#include "engine/storage/Json.h"

namespace game::RiyadhUtility {

/// The member, but only if it is of exactly this kind: a number does not pass for a text.
template <class T>
std::optional<T> DoesExist(const engine::Json& object, std::string_view key) {
    const engine::Result<T> value = engine::FromJson<T>(object[key]);
    if (!value || engine::ToJson(*value).GetKind() != object[key].GetKind())
        return std::nullopt;
    return *value;
}

} // namespace game::RiyadhUtility
