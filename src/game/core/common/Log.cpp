/*
 * Drops lines while the switch is off, before any formatting is done, and otherwise passes them to
 * the engine's log.
 */
#include "game/core/common/Log.h"

#include "engine/base/Global.h"

namespace game {

namespace {
engine::Global<bool> logEnabled{true};
}

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

void Log::Write(engine::log::Level level, fmt::string_view format, fmt::format_args args) {
    if (logEnabled)
        engine::log::Write(level, fmt::vformat(format, args));
}

} // namespace game
