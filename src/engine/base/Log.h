#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

namespace log {

enum class Level { Info, Warning, Error };

/// Goes to standard error and to the log file, if one is open. Any thread.
void Write(Level level, std::string_view line);
/// Lines below this level stay off standard error.
void SetConsoleLevel(Level level);
/// Starts a size-bounded log file; an empty path closes it.
void SetFile(const std::filesystem::path& file);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace log

/// The class name without its namespaces.
std::string TypeName(const std::type_info& type);

/// Logs a programming or content error that the game survives. Any such error fails a test.
void ReportError(std::string_view where, std::string_view what);
int ErrorCount();
/// The first errors since the last call; also sets the count back to 0.
std::vector<std::string> TakeErrors();

/// The callback boundary: a slip inside `body` is reported under the name of `who`, and the game goes on.
template <class Body>
void Guarded(const std::type_info& who, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ReportError(TypeName(who), error.what());
    }
}

} // namespace engine
