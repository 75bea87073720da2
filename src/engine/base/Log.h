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

/// Goes to standard error and to the log file, if one is open. Any thread. Logging is what error paths do, so none of
/// this throws: a line that cannot be written, for want of memory say, is dropped.
void Write(Level level, std::string_view line) noexcept;
/// Lines below this level stay off standard error.
void SetConsoleLevel(Level level) noexcept;
/// Starts a size-bounded log file, in place of the one before; an empty path closes it. False when the file cannot be
/// opened, which it logs: the program then goes on with standard error alone.
bool SetFile(const std::filesystem::path& file) noexcept;

namespace detail {

/// Most lines fit in the buffer's own room, and are written in a memory shortage too; a longer one needs memory.
template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        fmt::basic_memory_buffer<char, 1024> line;
        fmt::format_to(fmt::appender(line), format, std::forward<Args>(args)...);
        Write(level, {line.data(), line.size()});
    } catch (...) {
        // The line is lost, and nothing else.
    }
}

} // namespace detail

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) noexcept {
    detail::Format(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) noexcept {
    detail::Format(Level::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) noexcept {
    detail::Format(Level::Error, format, std::forward<Args>(args)...);
}

} // namespace log

/// The class name without its namespaces.
std::string TypeName(const std::type_info& type);

/// Logs a programming or content error that the game survives. Any such error fails a test. Never throws: an error
/// whose line cannot be made is still counted.
void ReportError(std::string_view where, std::string_view what) noexcept;
/// The same, under the class name of `who`.
void ReportError(const std::type_info& who, std::string_view what) noexcept;
int ErrorCount();
/// The first errors since the last call; also sets the count back to 0.
std::vector<std::string> TakeErrors();

/// The callback boundary: a slip inside `body` is reported under the name of `who`, and the game goes on.
template <class Body>
void Guarded(const std::type_info& who, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ReportError(who, error.what());
    }
}

} // namespace engine
