#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

constexpr int kKindInteger = 1;
constexpr int kKindText = 2;
constexpr std::array<const char*, 3> kJournalSuffixes = {"-journal", "-wal", "-shm"};
constexpr const char* kInMemory = "; this session's progress will not be saved";

std::string CreateSql() {
    return "PRAGMA journal_mode = DELETE;"
           "PRAGMA synchronous = FULL;"
           "BEGIN;"
           "PRAGMA application_id = " + std::to_string(SqliteStore::applicationId) + ";"
           "PRAGMA user_version = " + std::to_string(SqliteStore::layoutVersion) + ";"
           "CREATE TABLE kv("
           "key TEXT PRIMARY KEY NOT NULL, "
           "kind INTEGER NOT NULL CHECK (kind IN (1, 2)), "
           "ivalue INTEGER, "
           "tvalue TEXT) WITHOUT ROWID;"
           "COMMIT;";
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// What is wrong with the first 100 bytes of the file, checked before SQLite
// touches it, so a file that cannot be a database keeps its bytes and its
// journal exactly as they were. Nothing when the header looks sound.
std::optional<std::string> HeaderProblem(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) return "it is not a regular file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;  // SQLite will say why it cannot be opened
    std::array<unsigned char, 100> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const std::streamsize got = in.gcount();
    if (got == 0) return "the file is empty";
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    if (got < static_cast<std::streamsize>(header.size()) || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0)
        return "file is not a database";
    const unsigned pageSize = static_cast<unsigned>(header[16]) << 8 | header[17];
    const bool pageSizeOk = pageSize == 1 || (pageSize >= 512 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0);
    if (!pageSizeOk || header[21] != 64 || header[22] != 32 || header[23] != 32) return "file is not a database";
    return std::nullopt;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool NameTaken(const std::string& path) {
    if (Exists(path)) return true;
    for (const char* suffix : kJournalSuffixes)
        if (Exists(path + suffix)) return true;
    return false;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void RemoveWithJournals(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kJournalSuffixes) fs::remove(path + suffix, ec);
}

// Moves the file and its journals to the first free timestamped name. The
// journals go first: a stale journal left beside a new profile would be played
// back onto it.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& why) {
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    for (int n = 2; NameTaken(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    for (const char* suffix : kJournalSuffixes) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            why = ec.message();
            return false;
        }
    }
    fs::rename(path, target, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    SyncFolder(fs::path(path).parent_path().string());
    movedTo = fs::path(target).filename().string();
    return true;
}

// Builds an empty profile beside the real one and renames it into place.
bool CreateFresh(const std::string& path, std::string& why) {
    const std::string temp = path + ".new";
    RemoveWithJournals(temp);
    // Journals of a profile that is gone belong to nothing and would be played
    // back onto the new one.
    for (const char* suffix : kJournalSuffixes) {
        std::error_code ec;
        fs::remove(path + suffix, ec);
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, CreateSql().c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) {
        RemoveWithJournals(temp);
        return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        why = ec.message();
        RemoveWithJournals(temp);
        return false;
    }
    SyncFolder(fs::path(path).parent_path().string());
    return true;
}

bool PrepareFolder(const std::string& folder, std::string& why) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        why = ErrnoText(errno);
        return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
}

// Steps a statement on the open profile, through the test seam when one is
// set; the step's result, with SQLite's message on failure.
int Step(sqlite3* db, sqlite3_stmt* statement, std::string* error) {
    int rc = SQLITE_OK;
    if (SqliteStore::statementHook) rc = SqliteStore::statementHook(sqlite3_sql(statement));
    const bool refused = rc != SQLITE_OK;
    if (!refused) rc = sqlite3_step(statement);
    if (error && rc != SQLITE_ROW && rc != SQLITE_DONE) *error = refused ? sqlite3_errstr(rc) : sqlite3_errmsg(db);
    return rc;
}

// Steps once and resets.
int StepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    const int rc = Step(db, statement, &error);
    sqlite3_reset(statement);
    return rc;
}

// Runs one statement and keeps the first column of its first row; SQLITE_ROW
// when there was a row.
int QueryFirst(sqlite3* db, const char* sql, long long* number, std::string* text, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            if (number) *number = sqlite3_column_int64(statement, 0);
            if (text) *text = ColumnText(statement, 0);
        }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc;
}

// Text is bound without a copy: every statement is stepped, reset and cleared
// while the caller's view is alive.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

}  // namespace

std::function<int(std::string_view sql)> SqliteStore::statementHook;
bool SqliteStore::openReadOnly = false;

SqliteStore::SqliteStore(std::string path) : m_path(std::move(path)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& folder) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(folder + "/profile.db"));
    const std::string line = store->Attach(folder);
    if (!line.empty()) Log::Warn(line);
    return store;
}

bool SqliteStore::RunSqlOnFile(const std::string& path, const std::string& sql, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

SqliteStore::~SqliteStore() {
    if (KeyValueStore::current == this) KeyValueStore::current = nullptr;
    if (m_db) {
        Commit();
        Close();
    }
    if (m_folderLock >= 0) close(m_folderLock);
}

// Connects the store to its file; the one line to log, or nothing when all went well.
std::string SqliteStore::Attach(const std::string& folder) {
    std::string why;
    if (!PrepareFolder(folder, why)) {
        // A profile in a folder that cannot be written is still shown.
        std::string cannotOpen;
        if (!Exists(m_path) || OpenFile(cannotOpen, true) != Verdict::Ours)
            return "profile: cannot write to " + folder + " (" + why + ")" + kInMemory;
        return "profile: cannot write to " + folder + " (" + why + "); the saved progress is shown" + kInMemory;
    }
    // One copy of the game at a time keeps the profile; the lock goes with
    // the process, so a copy that crashed leaves none behind.
    m_folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderLock >= 0 && flock(m_folderLock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(m_folderLock);
        m_folderLock = -1;
        if (error == EWOULDBLOCK) {
            // The saved progress is shown when the other copy has written it.
            std::string ignored;
            if (Exists(m_path)) OpenFile(ignored, true);
            if (m_db) m_readOnly = true;
            return "profile: another copy of the game is using " + m_path + "; this session plays without saving";
        }
    }
    std::string damage;
    if (Exists(m_path)) {
        switch (OpenFile(why, openReadOnly || access(m_path.c_str(), W_OK) != 0)) {
            case Verdict::Ours:
                if (m_readOnly)
                    return "profile: " + m_path + " cannot be written; the saved progress is shown" + kInMemory;
                return {};
            case Verdict::Unusable:
                return "profile: cannot open " + m_path + " (" + why + ")" + kInMemory;
            case Verdict::Newer:
                return "profile: " + m_path + " was saved by a newer version of the game (" + why +
                       ") and is left as it is" + kInMemory;
            case Verdict::Damaged:
                break;
        }
        damage = "profile: " + m_path + " was damaged (" + why + ")";
        std::string movedTo;
        if (!MoveAside(m_path, movedTo, why)) return damage + " and could not be moved aside (" + why + ")" + kInMemory;
        damage += "; moved it to " + movedTo;
    }
    const std::string failed = damage.empty() ? "profile: " : damage + ", but ";
    if (!CreateFresh(m_path, why)) return failed + "cannot create " + m_path + " (" + why + ")" + kInMemory;
    if (OpenFile(why, false) != Verdict::Ours)
        return failed + "cannot open the new " + m_path + " (" + why + ")" + kInMemory;
    return damage.empty() ? std::string() : damage + " and started from a fresh profile";
}

SqliteStore::Verdict SqliteStore::OpenFile(std::string& why, bool readOnly) {
    if (std::optional<std::string> problem = HeaderProblem(m_path)) {
        why = *problem;
        return Verdict::Damaged;
    }
    // No SQLITE_OPEN_CREATE: the file is there, and must not be made anew.
    m_readOnly = readOnly;
    const int rc =
        sqlite3_open_v2(m_path.c_str(), &m_db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    Verdict verdict = Verdict::Unusable;
    if (rc != SQLITE_OK) {
        why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    } else {
        // Waits this long for another program reading the file, no longer: a
        // write must not stall the game.
        sqlite3_busy_timeout(m_db, 200);
        verdict = Inspect(why);
    }
    if (verdict != Verdict::Ours) Close();
    return verdict;
}

// Tells whether the open file is a sound profile of ours, and if it is, sets
// the connection up and prepares the statements.
SqliteStore::Verdict SqliteStore::Inspect(std::string& why) {
    auto failure = [&why](int rc, const std::string& error) {
        why = error;
        return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Unusable;
    };
    std::string error;
    long long id = 0;
    // The first read of the file; it also rolls back a save that was cut off.
    int rc = QueryFirst(m_db, "PRAGMA application_id", &id, nullptr, error);
    if (rc != SQLITE_ROW) return failure(rc, error);
    // SQLite opens a file it cannot write read-only, asked or not.
    if (sqlite3_db_readonly(m_db, "main") == 1) m_readOnly = true;
    if (id != applicationId) {
        why = "it is not a Horn Snake Arena profile";
        return Verdict::Damaged;
    }
    long long version = 0;
    rc = QueryFirst(m_db, "PRAGMA user_version", &version, nullptr, error);
    if (rc != SQLITE_ROW) return failure(rc, error);
    if (version > layoutVersion) {
        why = "layout version " + std::to_string(version);
        return Verdict::Newer;
    }
    if (version != layoutVersion) {
        why = "unknown layout version " + std::to_string(version);
        return Verdict::Damaged;
    }
    long long tables = 0;
    rc = QueryFirst(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kv'", &tables, nullptr,
                    error);
    if (rc != SQLITE_ROW) return failure(rc, error);
    if (tables != 1) {
        why = "the table of values is missing";
        return Verdict::Damaged;
    }
    // A row that breaks the table's CHECK is one unreadable value, not a
    // damaged file: the check looks at the file's structure only, and each
    // read tells such a row for itself.
    std::string check;
    rc = sqlite3_exec(m_db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, sqlite3_errmsg(m_db));
    rc = QueryFirst(m_db, "PRAGMA quick_check", nullptr, &check, error);
    // The game's own writes are checked again.
    sqlite3_exec(m_db, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    if (rc != SQLITE_ROW) return failure(rc, error);
    if (check != "ok") {
        for (char& c : check)
            if (c == '\n') c = ' ';
        if (check.size() > 100) check = check.substr(0, 100) + "...";
        why = "it failed its check: " + check;
        return Verdict::Damaged;
    }
    if (!m_readOnly) {
        rc = sqlite3_exec(m_db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, sqlite3_errmsg(m_db));
    }

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_get, "SELECT kind, ivalue, tvalue FROM kv WHERE key = ?1"},
        {&m_put, "INSERT OR REPLACE INTO kv(key, kind, ivalue, tvalue) VALUES (?1, ?2, ?3, ?4)"},
        {&m_begin, "BEGIN"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc == SQLITE_ERROR) {  // a kv table of another shape
            why = "the table of values is not ours (" + std::string(sqlite3_errmsg(m_db)) + ")";
            return Verdict::Damaged;
        }
        if (rc != SQLITE_OK) return failure(rc, sqlite3_errmsg(m_db));
    }
    return Verdict::Ours;
}

void SqliteStore::Close() {
    for (sqlite3_stmt** statement : {&m_get, &m_put, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_readOnly = false;
}

// Looks the key up; on true its row stays on m_get until EndFind.
bool SqliteStore::Find(std::string_view key) const {
    BindText(m_get, 1, key);
    const int rc = Step(m_db, m_get, nullptr);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE && !m_readErrorLogged) {
        m_readErrorLogged = true;
        Log::Warn("profile: cannot read " + m_path + " (" + sqlite3_errmsg(m_db) + "); using defaults");
    }
    return false;
}

void SqliteStore::EndFind() const {
    sqlite3_reset(m_get);
    sqlite3_clear_bindings(m_get);
}

// The kind of the row on m_get, or 0 when the row cannot be read as either
// kind (the file was written by something else than this game, or a bit
// flipped inside a value); the first time for a key, a line says why.
int SqliteStore::RowKind(std::string_view key) const {
    std::string why;
    const int kindType = sqlite3_column_type(m_get, 0);
    const long long kind = sqlite3_column_int64(m_get, 0);
    const int valueType = sqlite3_column_type(m_get, kind == kKindInteger ? 1 : 2);
    if (kindType != SQLITE_INTEGER || (kind != kKindInteger && kind != kKindText)) {
        why = "its kind is " + (kindType == SQLITE_INTEGER ? std::to_string(kind) : std::string("not a number"));
    } else if (kind == kKindInteger && valueType != SQLITE_INTEGER) {
        why = valueType == SQLITE_NULL ? "the number is missing" : "it is not a whole number";
    } else if (kind == kKindInteger) {
        const long long value = sqlite3_column_int64(m_get, 1);
        if (value < INT_MIN || value > INT_MAX) why = "the number " + std::to_string(value) + " is out of range";
    } else if (valueType != SQLITE_TEXT) {
        why = valueType == SQLITE_NULL ? "the text is missing" : "it is not a text";
    }
    if (why.empty()) return static_cast<int>(kind);
    if (m_unreadableLogged.insert(std::string(key)).second)
        Log::Warn("profile: the value of \"" + std::string(key) + "\" in " + m_path + " cannot be read (" + why +
                   "); it reads as its default until the game saves it again");
    return 0;
}

// Whether the key is read from memory: always when the store lives there,
// and over a read-only file for the keys this session wrote.
bool SqliteStore::InMemory(std::string_view key) const { return !m_db || (m_readOnly && m_memory.HasKey(key)); }

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    if (InMemory(key)) return m_memory.GetInt(key, defaultValue);
    int result = defaultValue;
    if (Find(key) && RowKind(key) == kKindInteger) result = static_cast<int>(sqlite3_column_int64(m_get, 1));
    EndFind();
    return result;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (InMemory(key)) return m_memory.GetString(key, defaultValue);
    std::string result(defaultValue);
    if (Find(key) && RowKind(key) == kKindText) result = ColumnText(m_get, 2);
    EndFind();
    return result;
}

// A row that cannot be read counts as absent, as its default does.
bool SqliteStore::HasKey(std::string_view key) const {
    if (InMemory(key)) return m_memory.HasKey(key);
    const bool found = Find(key) && RowKind(key) != 0;
    EndFind();
    return found;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    if (!IsPersistent()) {
        m_memory.SetInt(key, value);
        return;
    }
    Put(key, kKindInteger, value, {});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    if (!IsPersistent()) {
        m_memory.SetString(key, value);
        return;
    }
    Put(key, kKindText, 0, value);
}

void SqliteStore::Put(std::string_view key, int kind, long long number, std::string_view text) {
    std::string error;
    int rc = SQLITE_DONE;
    if (sqlite3_get_autocommit(m_db)) rc = StepOnce(m_db, m_begin, error);
    if (rc == SQLITE_DONE) {
        BindText(m_put, 1, key);
        sqlite3_bind_int(m_put, 2, kind);
        if (kind == kKindInteger) {
            sqlite3_bind_int64(m_put, 3, number);
            sqlite3_bind_null(m_put, 4);
        } else {
            sqlite3_bind_null(m_put, 3);
            BindText(m_put, 4, text);
        }
        rc = StepOnce(m_db, m_put, error);
        sqlite3_clear_bindings(m_put);
    }
    if (rc != SQLITE_DONE && m_writeError.empty()) m_writeError = "\"" + std::string(key) + "\": " + error;
}

// A save that fails (a full disk, mostly) is said once; the game keeps
// saving at every change, quietly, and the first save that works again says
// so, so the log shows how long progress was not kept.
bool SqliteStore::Commit() {
    if (!IsPersistent()) return false;  // nothing can be saved; Open has said why
    const std::string writeError = m_writeError;
    m_writeError.clear();
    std::string failure;
    const bool pending = !sqlite3_get_autocommit(m_db);
    if (pending) {
        std::string error;
        if (StepOnce(m_db, m_commit, error) != SQLITE_DONE) {
            // Drop what could not be saved, so reads agree with the file again.
            std::string ignored;
            if (!sqlite3_get_autocommit(m_db)) StepOnce(m_db, m_rollback, ignored);
            failure = "(" + error + "); the progress since the last save is lost";
        }
    }
    if (failure.empty() && !writeError.empty())
        failure = "(" + writeError + "); some progress since the last save is lost";
    if (failure.empty()) {
        if (pending && m_saveFailing) {
            m_saveFailing = false;
            Log::Warn("profile: saving to " + m_path + " works again");
        }
        return true;
    }
    if (!m_saveFailing) {
        m_saveFailing = true;
        Log::Warn("profile: saving to " + m_path + " failed " + failure +
                   "; the game keeps trying at every change and says when saving works again");
    }
    return false;
}

}  // namespace hs
