#pragma once

#include "engine/storage/Json.h"

namespace game::CodeUtility {

/// A deep copy of a record, also of what it holds by shared pointer. A type without `Fields` does not compile.
template <class T>
T Clone(const T& value) {
    return *engine::FromJson<T>(engine::ToJson(value));
}

} // namespace game::CodeUtility
