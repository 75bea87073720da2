#include "engine/base/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cxxabi.h>
#include <mutex>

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

spdlog::level::level_enum ToSpdlog(log::Level level) {
    switch (level) {
        case log::Level::Info: return spdlog::level::info;
        case log::Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

} // namespace

void log::Write(Level level, std::string_view line) {
    Journal& journal = GetJournal();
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
}

void log::SetConsoleLevel(Level level) {
    const std::lock_guard lock(GetJournal().mutex);
    GetJournal().consoleLevel = level;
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

void ReportError(std::string_view where, std::string_view what) {
    std::string line = fmt::format("{}: {}", where, what);
    log::Write(log::Level::Error, line);

    Journal& journal = GetJournal();
    const std::lock_guard lock(journal.mutex);
    ++journal.errorCount;
    if (journal.errors.size() < ERRORS_KEPT)
        journal.errors.push_back(std::move(line));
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
