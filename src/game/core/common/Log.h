#pragma once

#include "engine/base/Log.h"

namespace game {

/// The game's log lines, formatted as by fmt: `Log::Print("lane {}", lane)`. The logs settings switch them all off.
class Log {
public:
    static void SetEnabled(bool enabled);

    template <class... Args>
    static void Print(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::log::Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void PrintLog(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::log::Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void PrintWarning(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::log::Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void PrintError(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::log::Level::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(engine::log::Level level, fmt::string_view format, fmt::format_args args);
};

using DebugLog = Log;

/// A flag as the log lines write it.
constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace game
