#include "engine/storage/Files.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int MAX_DAMAGED_COPIES = 9;

/// The files whose last write failed.
Global<std::set<fs::path>> failingWrites;
/// The files that were mended as they were read, and of which no copy could be kept yet, with what was mended: none is
/// written over until a copy is kept.
Global<std::map<fs::path, std::string>> unkeptDamage;

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool WriteAndFlush(const fs::path& file, std::string_view content, FileAccess access) {
    // A leftover would keep its own permissions.
    unlink(file.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, content) && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

/// Far beyond any file that the game writes, and small enough to read whole.
constexpr off_t MAX_STORED_SIZE = off_t{64} << 20;

Failure TooLarge() {
    return Failure{fmt::format("it is larger than {} MB", MAX_STORED_SIZE >> 20)};
}

Result<std::string> ReadRegular(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return Failure{std::strerror(errno)};
    // A device or a pipe would never end, or never begin.
    if (!S_ISREG(status.st_mode))
        return Failure{"it is not a regular file"};
    if (status.st_size > MAX_STORED_SIZE)
        return TooLarge();
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            return content;
        if (count < 0 && errno != EINTR)
            return Failure{std::strerror(errno)};
        content.append(buffer, std::max<ssize_t>(count, 0));
        // It may be growing while it is read.
        if (content.size() > static_cast<std::size_t>(MAX_STORED_SIZE))
            return TooLarge();
    }
}

fs::path DamagedName(const fs::path& file, int copy) {
    return copy == 1 ? file.string() + ".damaged" : fmt::format("{}.damaged{}", file.string(), copy);
}

/// The first of "<name>.damaged", "<name>.damaged2" and so on that is free; once all are taken, the last, so that the
/// oldest states are kept and the newest too.
fs::path FreeDamagedName(const fs::path& file) {
    int copy = 1;
    while (copy < MAX_DAMAGED_COPIES && FileExists(DamagedName(file, copy)))
        ++copy;
    return DamagedName(file, copy);
}

/// Whether one of the copies already holds `content`, as it does when a mended file is read again before the mended
/// values could be saved over it.
bool IsKept(const fs::path& file, std::string_view content) {
    for (int copy = 1; copy <= MAX_DAMAGED_COPIES; ++copy)
        if (ReadFile(DamagedName(file, copy)) == content)
            return true;
    return false;
}

/// Writes over a file that was mended as it was read only once a copy of its damaged state is kept.
bool IsDamageKept(const fs::path& file) {
    const auto unkept = unkeptDamage->find(file);
    if (unkept == unkeptDamage->end())
        return true;
    // Gone, it needs no copy.
    if (!FileExists(file)) {
        unkeptDamage->erase(unkept);
        return true;
    }
    const std::string mended = unkept->second;
    return KeepDamagedCopy(file, mended);
}

} // namespace

Result<std::string> ReadStoredFile(const fs::path& file) {
    // Without blocking, since a pipe in a file's place would otherwise wait for a writer for ever.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return Failure{std::strerror(errno)};
    Result<std::string> content = ReadRegular(descriptor);
    close(descriptor);
    return content;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    Result<std::string> content = ReadStoredFile(file);
    return content ? std::optional(std::move(*content)) : std::nullopt;
}

bool WriteFile(const fs::path& file, std::string_view content, FileAccess access) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (!IsDamageKept(file)) {
        log::Error("Cannot write {}: what is damaged in it would be lost, since no copy of it can be kept",
                   file.string());
        failingWrites->insert(file);
        return false;
    }
    const fs::path temporary = file.string() + ".tmp";
    if (WriteAndFlush(temporary, content, access) && rename(temporary.c_str(), file.c_str()) == 0) {
        failingWrites->erase(file);
        return true;
    }
    log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    failingWrites->insert(file);
    return false;
}

bool IsWritingFailing() {
    return !failingWrites->empty();
}

void NoteWriteFailure(const fs::path& file) {
    failingWrites->insert(file);
}

bool FileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void RemoveFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove_all(file, ignored);
    unkeptDamage->erase(file);
}

bool SetFileAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = FreeDamagedName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        log::Warning("{} is damaged ({}), and cannot be set aside: {}", file.string(), reason, error.message());
        return false;
    }
    unkeptDamage->erase(file);
    log::Warning("{} is damaged ({}); it is kept as {}", file.string(), reason, aside.filename().string());
    return true;
}

bool KeepDamagedCopy(const fs::path& file, std::string_view reason) {
    const Result<std::string> content = ReadStoredFile(file);
    if (content && IsKept(file, *content)) {
        unkeptDamage->erase(file);
        log::Warning("{} was damaged ({}); a copy of it as it is was kept before", file.string(), reason);
        return true;
    }
    const fs::path aside = FreeDamagedName(file);
    const fs::path temporary = aside.string() + ".tmp";
    // Linked into a free name rather than renamed, since a link never replaces what is there; only once every name is
    // taken does the newest state replace the last copy.
    const auto place = [&] {
        return FileExists(aside) ? rename(temporary.c_str(), aside.c_str()) == 0
                                 : link(temporary.c_str(), aside.c_str()) == 0;
    };
    const bool kept = content && WriteAndFlush(temporary, *content, FileAccess::OwnerOnly) && place();
    const std::string failure = content ? std::strerror(errno) : content.Error();
    unlink(temporary.c_str());
    if (kept) {
        unkeptDamage->erase(file);
        log::Warning("{} was damaged ({}); it is kept as it was as {}", file.string(), reason,
                     aside.filename().string());
    } else {
        unkeptDamage->insert_or_assign(file, std::string(reason));
        log::Warning("{} was damaged ({}), and no copy of it can be kept: {}; it is not written over until one is",
                     file.string(), reason, failure);
    }
    return kept;
}

void SetAsideUnlessRegular(const fs::path& file) {
    std::error_code error;
    // A link is followed; one that leads nowhere, or round to itself, is no file either.
    if (fs::exists(fs::symlink_status(file, error)) && !fs::is_regular_file(fs::status(file, error)))
        SetFileAside(file, "it is not a regular file");
}

bool SetAsideUnlessFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(fs::status(folder, error)))
        return true;
    if (fs::exists(fs::symlink_status(folder, error)))
        SetFileAside(folder, "it is not a folder");
    return false;
}

} // namespace engine
