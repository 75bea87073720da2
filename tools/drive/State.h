#pragma once

#include "engine/storage/JsonValue.h"

#include <string>
#include <vector>

namespace drive {

/// One member of the `state` reply. `read` is called only while the game is running.
bool RegisterState(const char* name, engine::Json (*read)());

/// A value of `state` by its path, such as "profile.coins"; null when there is none.
engine::Json ReadState(std::string_view path);

/// Whether a screen or pop-up of that class is open, or the game is in the state of that name.
bool IsShowing(std::string_view name);

} // namespace drive
