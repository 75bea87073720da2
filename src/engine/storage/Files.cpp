#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int MAX_DAMAGED_COPIES = 9;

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

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::string content;
    char buffer[16384];
    ssize_t count = 0;
    do {
        count = read(descriptor, buffer, sizeof buffer);
        content.append(buffer, std::max<ssize_t>(count, 0));
    } while (count > 0 || (count < 0 && errno == EINTR));
    close(descriptor);
    return count == 0 ? std::optional(std::move(content)) : std::nullopt;
}

bool WriteFile(const fs::path& file, std::string_view content, FileAccess access) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path temporary = file.string() + ".tmp";
    if (WriteAndFlush(temporary, content, access) && rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

bool FileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void RemoveFile(const fs::path& file) {
    std::error_code ignored;
    fs::remove_all(file, ignored);
}

void SetFileAside(const fs::path& file, std::string_view reason) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; copy <= MAX_DAMAGED_COPIES && FileExists(aside); ++copy)
        aside = fmt::format("{}.damaged{}", file.string(), copy);
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    log::Warning("{} is damaged ({}); it is kept as {}", file.string(), reason, aside.filename().string());
}

} // namespace engine
