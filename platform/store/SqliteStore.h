#pragma once
// The player's profile on disk: the game's KeyValueStore kept in one SQLite
// file, <profile folder>/profile.db.
//
// What is in profile.db
// - PRAGMA application_id = 0x48534E41 ("HSNA") marks the file as a Horn Snake
//   Arena profile; PRAGMA user_version = 1 is the version of this layout.
// - One table holds every value:
//     CREATE TABLE kv(
//       key    TEXT PRIMARY KEY NOT NULL,
//       kind   INTEGER NOT NULL CHECK (kind IN (1, 2)),  -- 1: integer, 2: text
//       ivalue INTEGER,                                  -- the integer when kind = 1, else NULL
//       tvalue TEXT                                      -- the UTF-8 text when kind = 2, else NULL
//     ) WITHOUT ROWID;
//   A key holds one kind at a time; reading it as the other kind gives the
//   default, and writing the other kind replaces it. A row the game could not
//   have written (a kind outside the check, text or a fraction or a number
//   beyond an int where an integer belongs, no text where a text belongs)
//   reads as the default and as absent, with one line the first time its key
//   is read; it stays in the file until the game writes that key.
// - Rollback journal (journal_mode = DELETE) with synchronous = FULL. A save is
//   one transaction: if the game is killed in the middle of one, the next start
//   rolls the leftover profile.db-journal back, so each save is either all
//   there or not there at all.
// - A new profile is built as profile.db.new and renamed to profile.db once it
//   holds the mark and the table, so profile.db is never a half-made file.
//
// Saving: every write goes into an open transaction and is seen by reads at
// once; Flush() commits it (inside a Batch, the end of the batch does). A
// failed commit returns false and drops the writes it could not save, so
// reads show the last good save again. The first failure logs one line;
// saving goes on at every flush, quietly, until one works and says so.
// Destroying the store flushes what is pending (the game saves on quit).
// Every read is a query: nothing is cached.
//
// Opening, each case logs at most one line (starting with "profile:"):
// - no profile.db yet: a new, empty profile is made.
// - profile.db is damaged or is not ours (not a database, an empty file, a
//   failed quick_check of its structure, another application_id, no kv
//   table): it and its journals (-journal, -wal, -shm) are moved aside to
//   profile.db.damaged-YYYYMMDD-HHMMSS (local time; "-2", "-3"... when taken),
//   the journals keeping their suffix, and the game starts from a new profile.
//   A leftover journal beside a file whose header is sound is rolled back by
//   SQLite first, as after any interrupted save.
// - profile.db was written by a newer version of the game (user_version > 1):
//   it is left untouched and this session's progress lives in memory only.
// - profile.db or its folder cannot be written (a read-only file or folder):
//   the file is opened read-only and the saved progress is shown; what this
//   session writes lives in memory over it, and is read back from there.
// - the folder cannot be made or written and holds no readable profile, or
//   the file cannot be opened: the progress of this session lives in memory
//   only.
// In memory only, or over a read-only file, reads and writes work as usual,
// IsPersistent() is false and Flush() returns false without logging again
// (nothing can be saved; Open already said why).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/KeyValueStore.h"
#include "platform/core/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hs {

class SqliteStore final : public KeyValueStore {
public:
    static constexpr int applicationId = 0x48534E41;  // "HSNA"
    static constexpr int layoutVersion = 1;

    // The store in folder/profile.db, the folder made if missing. Never null:
    // when nothing can be kept on disk the store lives in memory.
    static std::unique_ptr<SqliteStore> Open(const std::string& folder);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;

    // Where the profile is (or would be, when the store lives in memory).
    const std::string& Path() const { return m_path; }
    // True when what is written is saved in the file.
    bool IsPersistent() const { return m_db != nullptr && !m_readOnly; }
    // True when the saved profile is read from a file that cannot be written.
    bool IsReadOnly() const { return m_db != nullptr && m_readOnly; }

    // Test seam, null in the game: run before every statement the store steps
    // on an open profile, with the statement's SQL. A result other than
    // SQLITE_OK (0) fails the statement with that code without running it, as
    // a full disk would; a test may also end the process there, as a kill would.
    static std::function<int(std::string_view sql)> statementHook;
    // Test seam, false in the game: open an existing profile with SQLite's
    // read-only flag, as a file that cannot be written is opened (chmod does
    // not stop a test run as root from writing).
    static bool openReadOnly;

    // Test seam: runs SQL on the profile file at path as another program
    // could (CHECK constraints off, so a test can leave rows the game never
    // writes); false with SQLite's message in *error when it failed.
    static bool RunSqlOnFile(const std::string& path, const std::string& sql, std::string* error = nullptr);

protected:
    bool Commit() override;

private:
    enum class Verdict { Ours, Damaged, Newer, Unusable };

    explicit SqliteStore(std::string path);
    std::string Attach(const std::string& folder);
    Verdict OpenFile(std::string& why, bool readOnly);
    Verdict Inspect(std::string& why);
    void Close();
    bool Find(std::string_view key) const;
    void EndFind() const;
    int RowKind(std::string_view key) const;
    bool InMemory(std::string_view key) const;
    void Put(std::string_view key, int kind, long long number, std::string_view text);

    std::string m_path;
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;  // m_db cannot be written: this session's writes stay in m_memory
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    std::string m_writeError;  // the first write that failed since the last flush
    bool m_saveFailing = false;  // the last save failed, and the log said so
    mutable bool m_readErrorLogged = false;
    // The profile folder, held with an exclusive lock while this store may
    // write to it: a second copy of the game finds it taken and plays
    // without saving instead of racing the first one over the file.
    int m_folderLock = -1;
    mutable std::set<std::string, std::less<>> m_unreadableLogged;  // keys whose row was reported unreadable
    // The values when the store lives in memory; the session's writes over a read-only file.
    MemoryStore m_memory;
};

}  // namespace hs
