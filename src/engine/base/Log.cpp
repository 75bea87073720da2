#include "engine/base/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <initializer_list>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

constexpr std::size_t LOG_FILE_BYTES = 512 * 1024;
constexpr std::size_t ERRORS_KEPT = 50;

/// Writes the pieces of a line together; whether all of them went. It allocates nothing, where a sink of the logging
/// library formats a line into 250 bytes of its own and needs memory for a longer one: lines are written most on
/// error paths, in a memory shortage too.
bool WriteAll(int file, std::initializer_list<std::string_view> pieces) noexcept {
    std::array<iovec, 5> parts{};
    std::size_t count = 0;
    for (const std::string_view piece : pieces)
        if (!piece.empty() && count < parts.size())
            parts[count++] = {.iov_base = const_cast<char*>(piece.data()), .iov_len = piece.size()};
    iovec* next = parts.data();
    while (count > 0) {
        const ssize_t written = writev(file, next, static_cast<int>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // What a write cut short left.
        for (auto left = static_cast<std::size_t>(written); left > 0;) {
            const std::size_t taken = std::min(left, next->iov_len);
            next->iov_base = static_cast<char*>(next->iov_base) + taken;
            next->iov_len -= taken;
            left -= taken;
            if (next->iov_len == 0) {
                ++next;
                --count;
            }
        }
    }
    return true;
}

std::string_view NameOf(spdlog::level::level_enum level) {
    const auto name = spdlog::level::to_string_view(level);
    return {name.data(), name.size()};
}

/// "level: line" on standard error.
class Console final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        WriteAll(STDERR_FILENO, {NameOf(message.level), ": ", {message.payload.data(), message.payload.size()}, "\n"});
    }
    void flush_() override {}
};

/// "date time level: line" in a file that stays under a size: past it, the file becomes the one before, its name with
/// ".1" before its extension, and starts afresh. Once open it writes and turns over without allocating.
class LogFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    /// Throws when the file cannot be opened.
    explicit LogFile(const std::filesystem::path& path)
        : path(path.string()),
          before((path.parent_path() / (path.stem().string() + ".1" + path.extension().string())).string()) {
        if (!Open(O_APPEND))
            throw std::system_error(errno, std::generic_category(), "cannot open " + this->path);
        struct stat status {};
        size = fstat(file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }
    LogFile(const LogFile&) = delete;
    ~LogFile() override {
        if (file >= 0)
            close(file);
    }

    /// False once the file can no longer be written, as on a full disk.
    bool Writable() const { return file >= 0; }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const std::string_view line(message.payload.data(), message.payload.size());
        std::array<char, 32> stamp{};
        const std::time_t time = std::chrono::system_clock::to_time_t(message.time);
        std::tm local{};
        const std::size_t stamped =
            localtime_r(&time, &local) ? std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H:%M:%S ", &local) : 0;
        const std::string_view level = NameOf(message.level);
        const std::size_t length = stamped + level.size() + 2 + line.size() + 1;
        if (size > 0 && size + length > LOG_FILE_BYTES)
            TurnOver();
        if (file >= 0 && WriteAll(file, {{stamp.data(), stamped}, level, ": ", line, "\n"}))
            size += length;
        else
            Lose();
    }
    void flush_() override {}

private:
    bool Open(int mode) noexcept {
        file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0666);
        return file >= 0;
    }
    void TurnOver() noexcept {
        close(file);
        file = -1;
        size = 0;
        if (std::rename(path.c_str(), before.c_str()) == 0)
            Open(O_APPEND | O_TRUNC);
    }
    void Lose() noexcept {
        if (file >= 0)
            close(file);
        file = -1;
    }

    const std::string path;
    const std::string before;
    int file = -1;
    std::size_t size = 0;
};

struct Journal {
    // Local time reads the system's time zone once; here, rather than in the first line, which may come in a
    // shortage.
    Journal() { tzset(); }

    std::mutex mutex;
    Console console;
    std::unique_ptr<LogFile> file;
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
        journal.file->log(message);
        // A full disk costs the log, not the game.
        if (!journal.file->Writable())
            journal.file.reset();
    } catch (...) {
        // The line is dropped.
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

bool log::SetFile(const std::filesystem::path& file) noexcept {
    std::unique_ptr<LogFile> opened;
    bool ready = true;
    try {
        if (!file.empty())
            opened = std::make_unique<LogFile>(file);
    } catch (const std::exception& error) {
        Warning("No log file: {}", error.what());
        ready = false;
    }
    try {
        const std::lock_guard lock(GetJournal().mutex);
        GetJournal().file = std::move(opened);
    } catch (const std::system_error&) {
        return false;
    }
    return ready;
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
