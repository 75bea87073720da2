#pragma once

#include "engine/storage/Json.h"

#include <filesystem>

namespace engine {

enum class FileAccess { Normal, OwnerOnly };

/// The whole of a regular file of a sensible size; anything else is a failure that says why.
Result<std::string> ReadStoredFile(const std::filesystem::path& file);
/// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// All or nothing: whatever goes wrong, the file keeps its old content. Makes folders as needed and logs a failure.
bool WriteFile(const std::filesystem::path& file, std::string_view content, FileAccess access = FileAccess::Normal);
bool FileExists(const std::filesystem::path& file);
/// Whether some file has failed to be written since it was last written whole: the player's progress may not be kept.
bool IsWritingFailing();
/// Counts as such a failure, for what cannot be written at all.
void NoteWriteFailure(const std::filesystem::path& file);
/// Also a folder with all that is in it.
void RemoveFile(const std::filesystem::path& file);
/// Renames a damaged file to "<name>.damaged", or "<name>.damaged2" and so on up to 9 when that is taken (the ninth
/// then holds the newest), so that the next save does not destroy what may be left in it. False
/// when it cannot be renamed, as another user's file in a shared folder cannot, and it is then still in its place.
bool SetFileAside(const std::filesystem::path& file, std::string_view reason);
/// For a file that had to be mended as it was read, before the mended values are saved over it: keeps a copy of it as
/// it is now beside it, numbered as `SetFileAside` numbers, and leaves it in its place. Copies that are there already
/// are kept, since they hold older states, and a state that one of them holds is not copied again. False when there is
/// no copy: `WriteFile` then refuses to write over the file until a copy can be kept.
bool KeepDamagedCopy(const std::filesystem::path& file, std::string_view reason);
/// For a file that is opened where it lies rather than written whole (a log, a journal, a lock): a pipe, a device, a
/// folder or a link that leads to no file in its place would hang or fail whatever opens it, so it is set aside as a
/// damaged file, and a fresh one begins.
void SetAsideUnlessRegular(const std::filesystem::path& file);
/// The same for a folder: a pipe, a file or a link that leads to no folder in its place would fail every read and write
/// below it. Whether a folder is there now.
bool SetAsideUnlessFolder(const std::filesystem::path& folder);

template <class T>
bool SaveJsonFile(const std::filesystem::path& file, const T& value, FileAccess access = FileAccess::Normal) {
    return WriteFile(file, ToJsonText(value), access);
}

/// Empty when there is no such file, or when it is damaged; it is then set aside.
template <class T>
std::optional<T> LoadJsonFile(const std::filesystem::path& file) {
    if (!FileExists(file))
        return std::nullopt;
    const Result<std::string> text = ReadStoredFile(file);
    Result<T> value = text ? ParseJson<T>(*text) : Failure{text.Error()};
    if (value)
        return std::move(*value);
    SetFileAside(file, value.Error());
    return std::nullopt;
}

} // namespace engine
