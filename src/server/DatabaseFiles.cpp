#include "server/DatabaseFiles.h"

#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace server {

using engine::Descriptor;

namespace {

namespace fs = std::filesystem;

/// SQLite's own flag, for which its C++ wrapper has no name: the file is not opened through a link.
constexpr int NO_LINK = SQLITE_OPEN_NOFOLLOW;
/// SQLite takes the full name of a file up to this long.
constexpr std::size_t LONGEST_FULL_NAME = 512;
constexpr int BUSY_TIMEOUT_MS = 2000;

/// A file that SQLite keeps beside the database, by how SQLite begins one of its own.
struct Journal {
    std::string_view suffix;
    std::string_view start;
};

/// The wal-index's version, which SQLite writes in the machine's byte order.
constexpr std::uint32_t INDEX_VERSION = 3007000;
const auto INDEX_START = std::bit_cast<std::array<char, sizeof INDEX_VERSION>>(INDEX_VERSION);

/// A write-ahead log's mark ends in 0x82 or 0x83, by the byte order of its checksums. A rollback journal gets its
/// mark once it holds something to roll back.
const std::array JOURNALS{
    Journal{"-wal", {"\x37\x7f\x06", 3}},
    Journal{"-shm", {INDEX_START.data(), INDEX_START.size()}},
    Journal{"-journal", {"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8}},
};

/// A copy of the database is made under the first name and given the second once it is whole, so that a stop at any
/// point leaves either the database as it was or a copy known to hold all of it.
constexpr std::string_view COPY_BEING_MADE = ".copy";
constexpr std::string_view WHOLE_COPY = ".copied";

fs::path Beside(const fs::path& file, std::string_view suffix) {
    return file.string().append(suffix);
}

/// What one look at a name finds in its place.
struct Found {
    enum class Kind { Nothing, Link, Other, File };

    Kind kind = Kind::Nothing;
    bool hasOtherNames = false;
    bool isThisUsers = false;

    bool IsFile() const { return kind == Kind::File; }
};

Found FoundIn(const struct stat& about) {
    if (S_ISLNK(about.st_mode))
        return {.kind = Found::Kind::Link};
    if (!S_ISREG(about.st_mode))
        return {.kind = Found::Kind::Other};
    return {.kind = Found::Kind::File, .hasOtherNames = about.st_nlink > 1, .isThisUsers = about.st_uid == geteuid()};
}

Found LookAt(const fs::path& name) {
    struct stat about {};
    return lstat(name.c_str(), &about) == 0 ? FoundIn(about) : Found{};
}

/// Why what is found must not be opened, were it still there once it has been set aside; empty when it may. Another
/// user's file, which anyone may leave in a shared folder before the backend first starts there, would have that user
/// read all that the backend writes into it and write into the database through it.
std::string_view Obstacle(const Found& found) {
    switch (found.kind) {
        case Found::Kind::Nothing: return "";
        case Found::Kind::Link: return "it is a link";
        case Found::Kind::Other: return "it is not a regular file";
        case Found::Kind::File: break;
    }
    if (found.isThisUsers)
        return "";
    return found.hasOtherNames ? "it is a hard link to another user's file" : "it is another user's file";
}

/// Why what is found in the place of the database or a journal is set aside; empty when it is kept.
std::string_view WhySetAside(const Found& found, const std::function<bool()>& isOfItsKind) {
    if (const std::string_view why = Obstacle(found); !why.empty())
        return why;
    if (found.hasOtherNames && !isOfItsKind())
        return "it is a hard link to a file that is not the backend's";
    return "";
}

/// One of the backend's own files, opened as it is or made for the owner alone when it is missing: never through a
/// link, and without blocking, so that a pipe put in its place cannot hang it. What is opened is looked at through the
/// descriptor, so that nothing put in its place since changes what is found.
class OwnFile {
public:
    explicit OwnFile(const char* name) noexcept
        : descriptor(open(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600)) {
        struct stat about {};
        if (!descriptor.IsOpen())
            why = errno == ELOOP ? "it is a link" : std::strerror(errno);
        else if (fstat(descriptor.Number(), &about) != 0)
            why = std::strerror(errno);
        else
            why = Obstacle(FoundIn(about));
    }

    int Number() const { return descriptor.Number(); }
    /// Empty when it is this user's regular file.
    std::string_view Why() const { return why; }

private:
    Descriptor descriptor;
    std::string_view why;
};

std::runtime_error Refusal(const fs::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("cannot use {}: {}", file.string(), why));
}

void SetAsideOrRefuse(const fs::path& name, std::string_view why) {
    // In a shared folder whose sticky bit keeps each user's files to that user, another user's link cannot be
    // renamed; the backend must then not start at all.
    if (!engine::SetFileAside(name, why))
        throw Refusal(name, fmt::format("{}, and it cannot be set aside", why));
}

/// Whether a file of its kind is kept in its place; what else is there is set aside.
bool Keep(const fs::path& name, const Found& found, const std::function<bool()>& isOfItsKind) {
    if (const std::string_view why = WhySetAside(found, isOfItsKind); !why.empty()) {
        SetAsideOrRefuse(name, why);
        return false;
    }
    return found.IsFile();
}

/// Whether the file is empty, as SQLite may leave one of its own, or begins so. Read through no link and without
/// blocking, as anything that has taken its place since it was looked at may be neither.
bool IsEmptyOrBeginsWith(const fs::path& file, std::string_view start) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat about {};
    if (!in.IsOpen() || fstat(in.Number(), &about) != 0 || !S_ISREG(about.st_mode))
        return false;
    std::string read(start.size(), '\0');
    return about.st_size == 0 || (pread(in.Number(), read.data(), read.size(), 0) == std::ssize(read) && read == start);
}

/// What is kept in the journals' places, in the order of `JOURNALS`.
using Journals = std::array<Found, JOURNALS.size()>;

Journals LookAtJournals(const fs::path& file) {
    Journals found;
    std::ranges::transform(JOURNALS, found.begin(),
                           [&file](const Journal& journal) { return LookAt(Beside(file, journal.suffix)); });
    return found;
}

/// The journals go first, since telling whether the database is the backend's reads them.
Journals KeepJournals(const fs::path& file) {
    Journals kept = LookAtJournals(file);
    for (std::size_t index = 0; index < JOURNALS.size(); ++index) {
        const fs::path name = Beside(file, JOURNALS[index].suffix);
        if (!Keep(name, kept[index], [&] { return IsEmptyOrBeginsWith(name, JOURNALS[index].start); }))
            kept[index] = {};
    }
    return kept;
}

bool AnyHasOtherNames(const Journals& journals) {
    return std::ranges::any_of(journals, &Found::hasOtherNames);
}

/// A journal with other names that is left beside a database set aside, or with none beside it, is another database's,
/// which SQLite would read into the new file and write into.
void SetAsideWithOtherNames(const fs::path& file, const Journals& journals) {
    for (std::size_t index = 0; index < JOURNALS.size(); ++index)
        if (journals[index].hasOtherNames)
            SetAsideOrRefuse(Beside(file, JOURNALS[index].suffix),
                             "the database that it was kept beside is set aside, and it has other names");
}

/// Made for the owner alone when it is missing; once it is there, no other user can rename or remove it.
void MakeJournal(const fs::path& name) {
    if (const OwnFile own(name.c_str()); !own.Why().empty())
        throw Refusal(name, own.Why());
}

/// SQLite makes its journals as it needs them, and would open whatever another user put in their places since they
/// were looked at, in a shared folder: it would write the players' rows into that user's file, or read that user's
/// journal into the database. So the backend makes each of them first, before SQLite opens the database. SQLite
/// removes the log and its index only as the last connection closes: the backend keeps its one connection while it
/// runs, and makes them again before it opens one.
void MakeJournals(const fs::path& file) {
    for (const Journal& journal : JOURNALS)
        MakeJournal(Beside(file, journal.suffix));
}

/// How a database is read to tell whether it is the backend's.
enum class Reading {
    /// With its journals, waiting while another connection holds it locked.
    Live,
    /// Alone, as a whole copy that holds all of itself is, so that nothing by the names of its journals is opened.
    Whole,
};

/// SQLite takes the parameters of a file only in a URI, where these characters of its name must be escaped.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char character : file.native())
        if (character == '%' || character == '?' || character == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        else
            uri += character;
    return uri + "?immutable=1";
}

/// Whether the file is a whole database of the backend's. Only what the file holds tells it is not: when SQLite cannot
/// tell, as while another connection holds the file locked or memory is short, it throws, and nothing is set aside.
bool IsAWholeDatabaseOfTheBackends(const fs::path& file, Reading reading, const IsTheBackends& isTheBackends) {
    try {
        const bool whole = reading == Reading::Whole;
        SQLite::Database opened(whole ? ImmutableUri(file) : file.string(),
                                SQLite::OPEN_READONLY | NO_LINK | (whole ? SQLITE_OPEN_URI : 0), BUSY_TIMEOUT_MS);
        if (!isTheBackends(opened))
            return false;
        SQLite::Statement check(opened, "PRAGMA quick_check(1)");
        return check.executeStep() && check.getColumn(0).getString() == "ok";
    } catch (const SQLite::Exception& error) {
        if (TellsOfTheContent(error.getErrorCode()))
            return false;
        throw Refusal(file, fmt::format("whether it is the backend's cannot be told now: {}", error.what()));
    }
}

/// Once it is on the disk, so that no stop leaves what depends on it there without it.
void FlushFolder(const fs::path& file, std::string_view change) {
    const Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems keep no folders of their own to flush.
    if (!folder.IsOpen() || (fsync(folder.Number()) != 0 && errno != EINVAL))
        throw Refusal(file, fmt::format("its folder cannot be flushed once {}: {}", change, std::strerror(errno)));
}

/// Once a whole copy takes the database's place, SQLite would read whatever is in the journals' places into it, though
/// the copy holds all that they did, and what they hold by now may be of another state: that of a backup by hard links
/// that has been played since. Their names go first, unread, but only once the copy's own name is on the disk: a stop
/// of the system could otherwise lose both the journals and the copy that stands for them. A folder in the place of one
/// goes aside.
void PutInPlace(const fs::path& copy, const fs::path& file) {
    FlushFolder(copy, "the whole copy has its name");
    for (const Journal& journal : JOURNALS) {
        const fs::path name = Beside(file, journal.suffix);
        if (unlink(name.c_str()) == 0 || errno == ENOENT)
            continue;
        if (errno == EISDIR)
            SetAsideOrRefuse(name, "it is not a regular file");
        else
            throw Refusal(name, fmt::format("it must be removed before the whole copy {} takes the database's place, "
                                            "and it cannot be: {}",
                                            copy.string(), std::strerror(errno)));
    }
    if (rename(copy.c_str(), file.c_str()) != 0)
        throw Refusal(file, fmt::format("the whole copy of it, {}, cannot be put in its place: {}", copy.string(),
                                        std::strerror(errno)));
    FlushFolder(file, "the whole copy has taken its place");
}

/// A whole copy that is still beside the database is where a stop left it, and holds all that the database and its
/// journals did when it was taken. Anything else by its name, even a database that is not whole or not the backend's,
/// is never opened as the database, and the database stays.
void FinishACopy(const fs::path& file, const IsTheBackends& isTheBackends) {
    const fs::path copy = Beside(file, WHOLE_COPY);
    const Found found = LookAt(copy);
    if (found.kind == Found::Kind::Nothing)
        return;
    std::string_view why = Obstacle(found);
    if (why.empty() && found.hasOtherNames)
        why = "it has other names";
    if (why.empty() && !IsAWholeDatabaseOfTheBackends(copy, Reading::Whole, isTheBackends))
        why = "it is not a whole database of the backend's";
    if (why.empty())
        return PutInPlace(copy, file);
    SetAsideOrRefuse(copy, fmt::format("{}, so it is no copy of the database, which is kept", why));
}

/// Written where they lie, a database or journals with other names would change under all of them, as under a backup
/// of the folder by hard links; and each name has journals of its own for the one file, so that backends on two names
/// would lose each other's writes with no fault to show for it. The backend goes on with a copy of its own, taken as
/// this name's journals have it, and leaves the other names the file and their log as they were.
void TakeACopyOfItsOwn(const fs::path& file) {
    const fs::path copy = Beside(file, COPY_BEING_MADE);
    const fs::path whole = Beside(file, WHOLE_COPY);
    engine::RemoveFile(copy);
    const Descriptor made(open(copy.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!made.IsOpen())
        throw std::runtime_error(fmt::format("cannot make {}: {}", copy.string(), std::strerror(errno)));
    try {
        {
            SQLite::Database source(file.string(), SQLite::OPEN_READONLY | NO_LINK, BUSY_TIMEOUT_MS);
            SQLite::Database target(copy.string(), SQLite::OPEN_READWRITE | NO_LINK);
            // A copy that fails is thrown away whole, and needs no journal of its own.
            target.exec("PRAGMA journal_mode = OFF");
            if (const int result = SQLite::Backup(target, source).executeStep(); result != SQLITE_DONE)
                throw SQLite::Exception(sqlite3_errstr(result), result);
        }
        // Whole on the disk before its name says so.
        if (fsync(made.Number()) != 0)
            throw std::runtime_error(fmt::format("it cannot be flushed: {}", std::strerror(errno)));
        fs::rename(copy, whole);
    } catch (const std::exception& error) {
        engine::RemoveFile(copy);
        throw std::runtime_error(
            fmt::format("cannot take a copy of {}, whose files have other names: {}", file.string(), error.what()));
    }
    PutInPlace(whole, file);
}

/// SQLite would make it with the process's usual permissions, and its journals then take the same; that of an older
/// build may have other permissions. They are changed through the file opened, never by its name, so that a link put
/// in its place since it was looked at changes nothing.
void CreateForOwnerAlone(const fs::path& file) {
    const OwnFile own(file.c_str());
    std::string why(own.Why());
    if (why.empty() && fchmod(own.Number(), S_IRUSR | S_IWUSR) != 0)
        why = std::strerror(errno);
    if (!why.empty())
        throw Refusal(file, why);
}

/// Of the names that SQLite opens beside the database. SQLite opens a database only when the longest of its journals'
/// names would fit, and the copy of its own is opened as a database too.
std::size_t LongestSuffix() {
    std::size_t longestJournal = 0;
    for (const Journal& journal : JOURNALS)
        longestJournal = std::max(longestJournal, journal.suffix.size());
    return COPY_BEING_MADE.size() + longestJournal;
}

/// Anyone who may write in the folder could, without the sticky bit that keeps each user's files to that user, rename
/// the backend's files and put files of their own in their places at any time. A folder that a group may write in,
/// as a project's is, is left to the group.
void RefuseAFolderAnyoneMayChange(const fs::path& folder) {
    struct stat about {};
    if (stat(folder.c_str(), &about) != 0)
        throw Refusal(folder, std::strerror(errno));
    if ((about.st_mode & S_IWOTH) != 0 && (about.st_mode & S_ISVTX) == 0)
        throw Refusal(folder, "anyone may write in it, and without the sticky bit they could replace the backend's "
                              "files");
}

/// Makes the folder when it is missing, and refuses a name that SQLite would not open, with a reason to show for it.
fs::path InTheFolderItself(const fs::path& file) {
    // It holds who has which account.
    if (fs::create_directories(file.parent_path()))
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    const fs::path folder = fs::canonical(file.parent_path());
    const fs::path inside = folder / file.filename();
    if (inside.native().size() + LongestSuffix() > LONGEST_FULL_NAME)
        throw Refusal(inside, fmt::format("the names of its journals would be longer than the {} bytes that SQLite "
                                          "takes",
                                          LONGEST_FULL_NAME));
    RefuseAFolderAnyoneMayChange(folder);
    return inside;
}

} // namespace

bool TellsOfTheContent(int sqliteResult) {
    const int code = sqliteResult & 0xff;
    return code == SQLITE_ERROR || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

engine::FolderRoom RoomForDatabase(std::string_view name) {
    return {.below = 1 + name.size() + LongestSuffix(), .whole = LONGEST_FULL_NAME};
}

fs::path PlaceDatabase(const fs::path& named, const IsTheBackends& isTheBackends) {
    const fs::path file = InTheFolderItself(named);
    FinishACopy(file, isTheBackends);
    const Journals journals = KeepJournals(file);
    Found database = LookAt(file);
    if (const std::string_view why = Obstacle(database); !why.empty()) {
        SetAsideOrRefuse(file, why);
        database = {};
    }
    // SQLite reads a database with other names, to tell its kind and to copy it, through the journals' names.
    MakeJournals(file);
    if (database.hasOtherNames && !IsAWholeDatabaseOfTheBackends(file, Reading::Live, isTheBackends)) {
        SetAsideOrRefuse(file, "it is a hard link to a file that is not the backend's");
        database = {};
    }
    if (!database.IsFile())
        SetAsideWithOtherNames(file, journals);
    else if (database.hasOtherNames || AnyHasOtherNames(journals))
        TakeACopyOfItsOwn(file);
    CreateForOwnerAlone(file);
    MakeJournals(file);
    return file;
}

void MakeRollbackJournal(const fs::path& file) {
    MakeJournal(Beside(file, "-journal"));
}

void LetGoOfRollbackJournal(const fs::path& file) {
    unlink(Beside(file, "-journal").c_str());
}

void PlaceAnew(const fs::path& file, std::string_view reason) {
    SetAsideOrRefuse(file, reason);
    // SQLite takes nothing from the damaged file's own journals into an empty one.
    SetAsideWithOtherNames(file, LookAtJournals(file));
    CreateForOwnerAlone(file);
    MakeJournals(file);
}

} // namespace server
