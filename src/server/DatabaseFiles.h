#pragma once

#include "engine/storage/Folders.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace SQLite {
class Database;
}

namespace server {

/// What a folder that holds a database of that name must leave room for: the longest of the names that SQLite opens
/// beside the database, within the longest full name that it takes.
engine::FolderRoom RoomForDatabase(std::string_view name);

/// Whether a database, opened, holds the backend's tables; it may throw what SQLite throws.
using IsTheBackends = std::function<bool(SQLite::Database& opened)>;

/// Whether a failure of SQLite tells what a file holds (it is damaged, is no database, or has a schema that the tables
/// cannot be made in) rather than of the moment (it is busy or locked, memory is short, the disk fails). Only the first
/// may have a database set aside.
bool TellsOfTheContent(int sqliteResult);

/// Readies the database's place and returns the full name to open it by: the name in the folder that a link to the
/// folder leads to, for SQLite refuses a name with a link anywhere in it and a folder reached by a link is the player's
/// to choose. Makes the folder, for the owner alone, when it is missing, and an empty database, for the owner alone
/// too, when there is none; a folder that is there already, which others may share, keeps its permissions, but one
/// that anyone may write in without the sticky bit is refused. A name too long for SQLite to open its journals by is
/// refused. The journals are there, the owner's alone, once it returns.
///
/// A whole copy that a stop left beside the database takes its place only when it is a whole database of the
/// backend's, as `isTheBackends` and SQLite's check of its pages tell; anything else by its name is set aside, and the
/// database is kept.
///
/// Each of the database's names and its journals' is looked at once, and kept or set aside. A link in its place, which
/// anyone may leave in a shared folder, could have the backend change the permissions of another file and write into
/// it: a symbolic link is set aside, and so is a hard link unless the file is the owner's and of its kind, as in a
/// backup of the folder by hard links; the file that a link leads to is left as it was. Another user's file goes aside
/// too, through which that user would read and write the database, and so does whatever else is no regular file.
/// Journals with other names beside a database that is set aside or missing are another database's, and go aside too. A
/// database that is kept, when it or its journals have other names, is replaced by a copy of its own, so that the other
/// names are left as they were. Only what a file holds has it judged another's: when SQLite cannot tell, as while
/// another connection holds the file locked, this throws and sets nothing aside. Throws too when what must be set
/// aside cannot be, as another user's file or link in a shared folder with the sticky bit, or when the copy cannot be
/// made or put in place.
std::filesystem::path PlaceDatabase(const std::filesystem::path& file, const IsTheBackends& isTheBackends);

/// SQLite removes the rollback journal as it changes the database into write-ahead mode, and looks for one to play
/// into the database as it next reads it, before it opens the log: it is made again in between, for the owner alone,
/// and this throws when another user's file or a link has taken its place meanwhile. It opens no other journal, since
/// closing a file in which SQLite holds locks would release them.
void MakeRollbackJournal(const std::filesystem::path& file);

/// Once SQLite has the database open in write-ahead mode, that connection never reads a rollback journal again: the
/// one that `PlaceDatabase` made goes, so that a backend that has stopped leaves the database alone, as SQLite leaves
/// it once it has closed its log.
void LetGoOfRollbackJournal(const std::filesystem::path& file);

/// Sets a damaged database aside, with the journals beside it that have other names, and begins an empty one in its
/// place for the owner alone, journals and all. Throws when it cannot be set aside.
void PlaceAnew(const std::filesystem::path& file, std::string_view reason);

} // namespace server
