#include "engine/base/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cxxabi.h>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

constexpr std::size_t LOG_FILE_BYTES = 512 * 1024;
constexpr std::size_t ERRORS_KEPT = 50;

struct Journal {
    Journal() { console.set_pattern("%l: %v"); }

    std::mutex mutex;
    spdlog::sinks::stderr_sink_st console;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;
    log::Level consoleLevel = log::Level::Info;
    std::vector<std::string> errors;
    int errorCount = 0;
};

Journal& GetJournal() {
    static Journal journal;
    return journal;
}

/// Made as the program starts, and not by the first line: that line may come from an error path in a memory
/// shortage, where making the journal would fail in turn.
[[maybe_unused]] const bool journalReady = (GetJournal(), true);

spdlog::level::level_enum ToSpdlog(log::Level level) {
    switch (level) {
        case log::Level::Info: return spdlog::level::info;
        case log::Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

} // namespace

void log::Write(Level level, std::string_view line) noexcept {
    Journal& journal = GetJournal();
    try {
        const std::lock_guard lock(journal.mutex);
        const spdlog::details::log_msg message("", ToSpdlog(level), line);
        if (level >= journal.consoleLevel)
            journal.console.log(message);
        if (!journal.file)
            return;
        try {
            journal.file->log(message);
            journal.file->flush();
        } catch (const spdlog::spdlog_ex&) {
            // A full disk costs the log, not the game.
            journal.file.reset();
        }
    } catch (...) {
        // Out of memory for the line, most likely: it is dropped.
    }
}

void log::SetConsoleLevel(Level level) noexcept {
    Journal& journal = GetJournal();
    try {
        const std::lock_guard lock(journal.mutex);
        journal.consoleLevel = level;
    } catch (const std::system_error&) {
    }
}

void log::SetFile(const std::filesystem::path& file) {
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> sink;
    try {
        if (!file.empty()) {
            sink = std::make_unique<spdlog::sinks::rotating_file_sink_st>(file, LOG_FILE_BYTES, 1);
            sink->set_pattern("%Y-%m-%d %T %l: %v");
        }
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
    const std::lock_guard lock(GetJournal().mutex);
    GetJournal().file = std::move(sink);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

void ReportError(std::string_view where, std::string_view what) noexcept {
    log::Error("{}: {}", where, what);
    Journal& journal = GetJournal();
    try {
        const std::lock_guard lock(journal.mutex);
        ++journal.errorCount;
        if (journal.errors.size() < ERRORS_KEPT)
            journal.errors.push_back(fmt::format("{}: {}", where, what));
    } catch (...) {
        // The error is still counted, so that a test fails by it.
    }
}

void ReportError(const std::type_info& who, std::string_view what) noexcept {
    try {
        return ReportError(TypeName(who), what);
    } catch (...) {
        ReportError(who.name(), what);
    }
}

int ErrorCount() {
    const std::lock_guard lock(GetJournal().mutex);
    return GetJournal().errorCount;
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(GetJournal().mutex);
    GetJournal().errorCount = 0;
    return std::exchange(GetJournal().errors, {});
}

} // namespace engine
