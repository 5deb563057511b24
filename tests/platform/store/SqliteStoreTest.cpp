/*
 * Tests a key-value store that keeps ints and strings in one SQLite file, profile.db, inside a
 * given folder. The fixture gives each test a temporary folder and gathers the log lines; a test
 * then opens a store, writes, saves by flushing or closing, and checks what a newly opened store
 * reads back. Crashes, size limits and races run in forked children, which report through exit
 * codes and pipes. A store has to be closed before its folder is opened again, or the newcomer
 * cannot save. The static switches `statementHook` and `openReadOnly` reach beyond one test, so
 * fixtures reset them.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing profile shows up as a failed
// comparison with the expected bytes. Binary mode keeps the bytes exactly as stored, which the
// "file was not changed" checks depend on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, so nothing of a longer earlier file remains behind the new bytes. The
// stream closes on return, so a store opened next sees the complete content.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same size and seed give the same bytes on every run, since the standard fixes the output of
// mt19937. Callers use different seeds where they must tell two junk files apart.
std::string Junk(size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The names in the folder, leaving out the ones given.
std::vector<std::string> NamesIn(const fs::path& folder, const std::vector<std::string>& leaveOut) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end()) names.push_back(name);
    }
    // Directory order is unspecified, and callers index into the result or compare it with a whole
    // list. Sorting also puts a file before its own "-journal" companion, because a prefix sorts
    // first.
    std::sort(names.begin(), names.end());
    return names;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Stores the value with its highest byte first, the order used in SQLite's file format, whatever
// the machine's own order: the shifts are 24, 16, 8 and 0. The four bytes must already exist, as
// the string is not grown.
void Put32(std::string& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// Two bytes, high one first: 512 becomes 2, 0. Like Put32 it overwrites and never extends the
// string.
void Put16(std::string& bytes, size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
}

// A small, sound SQLite database as another program could leave it: two
// 512-byte pages, the first holding the header and a schema of one table made
// by `sql` (short: every length must fit in one byte), whose rows (none) are
// on the second.
std::string TinyDatabase(std::uint32_t applicationId, std::uint32_t userVersion, const std::string& table,
                         const std::string& sql) {
    // Fields not set below rely on this zero fill, among them the cell count of the second page.
    std::string file(1024, '\0');
    // The length is given because the 16-byte signature ends in a zero byte; built from the bare
    // literal, the string would stop after 15 characters.
    file.replace(0, 16, std::string("SQLite format 3\0", 16));
    Put16(file, 16, 512);  // page size
    file[18] = 1;          // legacy file format, read and write
    file[19] = 1;
    file[21] = 64;  // payload fractions
    file[22] = 32;
    file[23] = 32;
    Put32(file, 24, 1);  // change counter
    Put32(file, 28, 2);  // pages in the file
    Put32(file, 40, 1);  // schema cookie
    Put32(file, 44, 4);  // schema format
    Put32(file, 56, 1);  // UTF-8
    Put32(file, 60, userVersion);
    Put32(file, 68, applicationId);
    Put32(file, 92, 1);  // the page count is valid for change 1
    Put32(file, 96, 3040001);

    // One schema row: ("table", name, name, 2, sql), each field's serial type
    // in the record header (text: 2 * length + 13, 1: a one-byte integer).
    const unsigned name = 2 * static_cast<unsigned>(table.size()) + 13;
    std::string record;
    // The leading 6 is the header's own length: itself plus five type bytes. For "kv" and its
    // 42-character SQL the bytes are 6, 23, 17, 17, 1, 97. SQLite stores these as variable-length
    // numbers that take a second byte from 128 on, so `sql` may have at most 57 characters (2 * 57
    // + 13 = 127).
    for (unsigned type : {6u, 2u * 5 + 13, name, name, 1u, 2u * static_cast<unsigned>(sql.size()) + 13})
        record += static_cast<char>(type);
    record += "table" + table + table;
    // The table's root page, stored as the one-byte integer announced by type 1. It has to match
    // the empty table page written at offset 512.
    record += '\2';
    record += sql;
    std::string cell;
    cell += static_cast<char>(record.size());  // payload size
    cell += '\1';                              // rowid
    cell += record;
    // Cells sit at the end of a page. In the "kv" case the record has 58 bytes and the cell 60, so
    // it starts at 452.
    const size_t cellAt = 512 - cell.size();
    file.replace(cellAt, cell.size(), cell);
    file[100] = 0x0D;  // a leaf page of a table
    // The first page's own header follows the 100-byte file header. It needs one cell, the start
    // of the cell area, and then the pointer to that cell; with a single cell the last two are the
    // same offset.
    Put16(file, 103, 1);
    Put16(file, 105, static_cast<unsigned>(cellAt));
    Put16(file, 108, static_cast<unsigned>(cellAt));
    file[512] = 0x0D;  // page 2: the empty table
    // A cell area starting at 512, the very end of the page, means that nothing is stored in it.
    Put16(file, 512 + 5, 512);
    return file;
}

// Gives each test its own folder and its own list of log lines. Tests count these lines exactly,
// so a store that logs one message more or less fails them.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "hornsnake-store-XXXXXX";
        // mkdtemp replaces the X characters in place, so `pattern` holds the real name afterwards.
        // A failure here is fatal, and the test body is then not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // The sink copies each line, since a string_view need not outlive the call. It captures
        // this fixture, so it must be taken out again before the fixture is destroyed.
        m_oldSink = Log::SetSink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    // Runs after the test body has returned, so stores held in its local variables are already
    // closed. The old sink goes back first; the error code keeps a failed cleanup from throwing.
    void TearDown() override {
        Log::SetSink(std::move(m_oldSink));
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    std::string ProfilePath() const { return m_folder + "/profile.db"; }

    std::string m_folder;
    // Lines logged since the test began or last cleared the list. A forked child works on its own
    // copy, so the parent never sees what a child logged.
    std::vector<std::string> m_lines;
    Log::Sink m_oldSink;
};

using Value = std::variant<int, std::string>;
// One write or one expected result. The alternative held by `value` decides whether the int or the
// string methods of the store are used.
struct Entry {
    std::string key;
    Value value;
};

void Write(SqliteStore& store, const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        store.SetInt(entry.key, *number);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

// The store holds each expected key as its one kind, and nothing else asked for.
void ExpectHolds(const SqliteStore& store, const std::vector<Entry>& expected) {
    for (const Entry& entry : expected) {
        SCOPED_TRACE("key \"" + entry.key + "\"");
        EXPECT_TRUE(store.HasKey(entry.key));
        if (const int* number = std::get_if<int>(&entry.value)) {
            // 777 and "no text" are not among the stored test values, so a default cannot pass for
            // a real value. Asking for the other kind has to give the default, which also proves
            // that a key that changed kind kept nothing of its old one.
            EXPECT_EQ(store.GetInt(entry.key, 777), *number);
            EXPECT_EQ(store.GetString(entry.key, "no text"), "no text");
        } else {
            EXPECT_EQ(store.GetString(entry.key, "no text"), std::get<std::string>(entry.value));
            EXPECT_EQ(store.GetInt(entry.key, 777), 777);
        }
    }
    EXPECT_FALSE(store.HasKey("never written"));
    EXPECT_EQ(store.GetInt("never written", -5), -5);
    EXPECT_EQ(store.GetString("never written", "none"), "none");
}

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    const std::vector<Entry> beforeFlush = {
        {"coins", 0},
        {"best", INT_MAX},
        {"lowest", INT_MIN},
        {"streak", -42},
        {"", 5},
        {"name", std::string("Horn Snake")},
        {"empty", std::string()},
        {"skin", std::string("Змей 🐍 蛇 ñ")},
        {"ключ 🐍", 12},
        {"quote", std::string("'); DROP TABLE kv; --")},
        {"zero inside", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"level", 3},
        {"becomes text", 9},
        {"becomes number", std::string("nine")},
    };
    // Written after the flush and saved only by closing the store.
    const std::vector<Entry> afterFlush = {
        {"level", 4},
        {"becomes text", std::string("nine")},
        {"becomes number", 9},
        {"late", std::string("written last")},
    };
    // Replays both lists in order with the last write winning: "level" ends as 4, not 3, and
    // "becomes text" ends as "nine", not 9. Each key is therefore checked once, against its final
    // value.
    std::vector<Entry> expected;
    for (const std::vector<Entry>* writes : {&beforeFlush, &afterFlush})
        for (const Entry& entry : *writes) {
            auto same =
                std::find_if(expected.begin(), expected.end(), [&](const Entry& e) { return e.key == entry.key; });
            if (same == expected.end())
                expected.push_back(entry);
            else
                same->value = entry.value;
        }
    {
        // The inner scope matters: leaving it closes the store, which saves the writes made after
        // the flush and frees the folder for the reopening below.
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), ProfilePath());
        for (const Entry& entry : beforeFlush) Write(*store, entry);
        ASSERT_TRUE(store->Flush());
        for (const Entry& entry : afterFlush) Write(*store, entry);
        ExpectHolds(*store, expected);  // unsaved writes are read back at once
    }
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(m_folder);
    ASSERT_TRUE(reopened->IsPersistent());
    ExpectHolds(*reopened, expected);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
}

// Two copies of the game on one fresh profile folder: the first keeps the
// profile, the second is told so once and plays without saving, and neither
// trips over the other's half-made file.
TEST_F(SqliteStoreTest, ASecondStoreOnTheFolderPlaysWithoutSaving) {
    {
        // Both stores are open together in one process, so the second must notice the first even
        // without a process boundary. At the end of the scope they close in reverse order, the one
        // that cannot save first.
        std::unique_ptr<SqliteStore> first = SqliteStore::Open(m_folder);
        std::unique_ptr<SqliteStore> second = SqliteStore::Open(m_folder);
        ASSERT_TRUE(first->IsPersistent());
        EXPECT_FALSE(second->IsPersistent());
        ASSERT_EQ(m_lines.size(), 1u);
        EXPECT_TRUE(Contains(m_lines[0], "another copy of the game is using " + ProfilePath())) << m_lines[0];
        first->SetInt("coins", 5);
        second->SetInt("coins", 9);
        EXPECT_EQ(second->GetInt("coins", 0), 9);  // the session's own writes are read back
        EXPECT_TRUE(first->Flush());
        EXPECT_FALSE(second->Flush());
    }
    m_lines.clear();
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(m_folder);
    EXPECT_TRUE(reopened->IsPersistent());
    // The session-only 9 must not have reached the file, neither through the refused flush nor
    // when the second store closed.
    EXPECT_EQ(reopened->GetInt("coins", 0), 5);
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
}

// The same with two processes let go at one instant; both hold their store
// open until both have saved or not, so neither can finish first.
TEST_F(SqliteStoreTest, TwoProcessesOnAFreshFolderAtOnceAtMostOneSaves) {
    // `start` releases the children, `ready` carries one byte from each child when it has tried to
    // save, and `finish` tells them to close. `start` and `finish` work by end of file, which
    // arrives only when every copy of the write end is closed; hence the careful closing on both
    // sides of the fork.
    int start[2], ready[2], finish[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    pid_t children[2];
    for (pid_t& child : children) {
        // Memory is copied by fork, so each child has its own `m_lines` and can report back only
        // through pipes and its exit code.
        child = fork();
        ASSERT_GE(child, 0);
        if (child != 0) continue;
        close(start[1]);
        close(ready[0]);
        close(finish[1]);
        char byte = 0;
        (void)!read(start[0], &byte, 1);  // returns when the parent closes its end
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("coins", static_cast<int>(getpid() % 1000));
        const bool saved = store->Flush();
        bool ioError = false;
        for (const std::string& line : m_lines) ioError = ioError || Contains(line, "disk I/O");
        (void)!write(ready[1], "r", 1);
        (void)!read(finish[0], &byte, 1);
        // Closed by hand because _exit runs no destructors. _exit also keeps the child out of
        // TearDown, which would delete the folder under the others.
        store.reset();
        // An I/O error outranks the save result: 3 for the error, 10 for saved, 11 for played
        // without saving.
        _exit(ioError ? 3 : saved ? 10 : 11);
    }
    close(start[0]);
    // With the parent's write end gone, read returns 0 once both children have ended, instead of
    // waiting for bytes that cannot come.
    close(ready[1]);
    close(finish[0]);
    close(start[1]);
    // Both children have opened and saved (or not) before either closes.
    char got[2];
    size_t have = 0;
    while (have < 2) {
        pollfd waiting{ready[0], POLLIN, 0};
        if (poll(&waiting, 1, 5000) <= 0) break;  // a child stuck for seconds fails the test, not hangs it
        // One read may deliver both bytes or just one, so the count is added up and the rest
        // requested on the next pass.
        const ssize_t n = read(ready[0], got + have, 2 - have);
        if (n <= 0) break;
        have += static_cast<size_t>(n);
    }
    // Killing children that did not report keeps waitpid from blocking. A killed child then fails
    // the WIFEXITED check below.
    if (have < 2)
        for (pid_t child : children) kill(child, SIGKILL);
    // This is the signal to finish: both children wake from their last read and close their
    // stores.
    close(finish[1]);
    close(ready[0]);
    int saved = 0, played = 0;
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 3) << "a child saw a disk I/O error";
        saved += WEXITSTATUS(status) == 10;
        played += WEXITSTATUS(status) == 11;
    }
    // Exactly one of each is required: two savers would mean the folder was not guarded, and none
    // would mean the rivals shut each other out.
    EXPECT_EQ(have, 2u);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(played, 1);
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
}

TEST_F(SqliteStoreTest, ACrashKeepsWhatWasFlushedAndLosesTheRest) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("coins", 1);
        store->SetString("name", "kept");
        const bool flushed = store->Flush();
        store->SetInt("coins", 99);
        store->SetString("name", "lost");
        store->SetInt("unsaved", 2);
        _exit(flushed ? 0 : 1);  // gone without the store's destructor, as in a crash
    }
    int status = 0;
    // Waiting first ensures that the child is gone and no longer holds the folder when the parent
    // opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not save";

    std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
    // The flushed 1 and "kept" must return, not the later 99 and "lost", so writes after a flush
    // may not reach the saved state early.
    EXPECT_EQ(store->GetInt("coins", -1), 1);
    EXPECT_EQ(store->GetString("name", ""), "kept");
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteStoreTest, AFailedSaveSaysSoAndTheLastGoodSaveStays) {
    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and vanish with it. Each step has its own exit code, which the parent turns into words
    // through `meaning`.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("coins", 40);
        if (!store->Flush()) _exit(1);
        // From here on no file may grow past 64 KiB: the disk is full.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // limit. With SIGXFSZ ignored, a write past the limit returns an error instead of killing
        // the child; the 256 KiB value below is sure to cross 64 KiB.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_lines.clear();
        store->SetInt("coins", 41);
        store->SetString("replay", std::string(256 * 1024, 'r'));
        if (store->Flush()) _exit(2);
        if (m_lines.size() != 1 || !Contains(m_lines[0], "profile")) _exit(3);
        // A failed flush drops the whole batch: the small change to 41 goes along with the large
        // value that did not fit.
        if (store->GetInt("coins", -1) != 40 || store->HasKey("replay")) _exit(4);
        // Room again: saving works as before.
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("coins", 42);
        // Two lines in all: the one about the failure and one saying that saving works again.
        if (!store->Flush() || m_lines.size() != 2 || !Contains(m_lines[1], "again")) _exit(5);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const char* meaning[] = {"",
                             "the first save failed",
                             "the save on a full disk said it worked",
                             "the failed save did not log exactly one line",
                             "reads did not go back to the last good save",
                             "saving did not work again once there was room, or did not say so once"};
    const int code = WEXITSTATUS(status);
    // The index is checked because the child could end with a code outside the table, which has
    // entries for 0 to 5.
    ASSERT_EQ(code, 0) << (code < 6 ? meaning[code] : "unexpected exit");

    std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
    EXPECT_EQ(store->GetInt("coins", -1), 42);
    EXPECT_FALSE(store->HasKey("replay"));
}

// Which statement a full disk fails: the commit itself, or a write inside the transaction.
struct FullDisk {
    const char* name;
    const char* failing;  // the start of the failing statement's SQL
};

// GoogleTest finds this overload by the type of its argument and prints the case by name; without
// it, a failing case would be shown as raw bytes.
void PrintTo(const FullDisk& c, std::ostream* out) { *out << c.name; }

class DiskFull : public SqliteStoreTest, public ::testing::WithParamInterface<FullDisk> {
protected:
    // The hook is static and would act on stores in later tests. Clearing it here also covers a
    // body that a failed ASSERT left early.
    void TearDown() override {
        SqliteStore::statementHook = nullptr;
        SqliteStoreTest::TearDown();
    }
};

TEST_P(DiskFull, SaysSoOnceKeepsTryingAndSaysOnceWhenSavingWorksAgain) {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
    store->SetInt("coins", 40);
    ASSERT_TRUE(store->Flush());
    const std::string failing = GetParam().failing;
    int tries = 0;
    // Only statements starting with `failing` get the error code; the others get 0. The lambda
    // refers to local variables, so it has to be removed before they go out of scope.
    SqliteStore::statementHook = [&](std::string_view sql) {
        if (sql.substr(0, failing.size()) != failing) return 0;
        ++tries;
        return 13;  // SQLITE_FULL
    };
    for (int i = 1; i <= 5; ++i) {
        store->SetInt("coins", 40 + i);
        EXPECT_FALSE(store->Flush());
        // Each round starts from the saved 40 again: 41 to 45 are written in turn, and each is
        // dropped by its failed save.
        EXPECT_EQ(store->GetInt("coins", -1), 40) << "reads went back to the last good save";
    }
    // Five flushes, five hits: an earlier failure must not make the store give up, and one flush
    // must not run into the failing statement twice.
    EXPECT_EQ(tries, 5) << "a save was not tried";
    ASSERT_EQ(m_lines.size(), 1u) << "a full disk is said once";
    EXPECT_TRUE(Contains(m_lines[0], "profile:") && Contains(m_lines[0], "saving") && Contains(m_lines[0], "failed"))
        << m_lines[0];
    EXPECT_TRUE(Contains(m_lines[0], "full")) << "the reason: " << m_lines[0];

    SqliteStore::statementHook = nullptr;  // room again
    for (int i = 1; i <= 3; ++i) {
        store->SetInt("coins", 50 + i);
        EXPECT_TRUE(store->Flush());
    }
    ASSERT_EQ(m_lines.size(), 2u) << "saving again is said once";
    EXPECT_TRUE(Contains(m_lines[1], "profile:") && Contains(m_lines[1], "again")) << m_lines[1];
    // The store is closed first, or the one opened on the next line would find the folder in use
    // and log a line, breaking the final count.
    store.reset();
    EXPECT_EQ(SqliteStore::Open(m_folder)->GetInt("coins", -1), 53);
    EXPECT_EQ(m_lines.size(), 2u);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, DiskFull,
                         ::testing::Values(FullDisk{"at_the_commit", "COMMIT"}, FullDisk{"at_a_write", "INSERT"}),
                         [](const ::testing::TestParamInfo<FullDisk>& param) { return std::string(param.param.name); });

// The product is taken in 64 bits, since squaring overflows an int from 46341 on, and the
// remainder always fits an int again. For 1001 it is 1002001 % 1000003 = 1998.
int Square(int counter) { return static_cast<int>(static_cast<std::int64_t>(counter) * counter % 1000003); }

// The child's life: reopen the profile, count on from the saved counter and
// save the three values together, telling the parent the first saved count.
[[noreturn]] void CountUntilKilled(const std::string& folder, int tellFd) {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(folder);
    if (!store->IsPersistent()) _exit(1);
    bool told = false;
    // Starts one past the saved count, so each round continues the last: a fresh profile begins at
    // 1, one holding 17 at 18. There is no exit condition; the loop ends by the parent's kill or
    // by an error exit.
    for (int i = store->GetInt("counter", 0) + 1;; ++i) {
        store->SetInt("counter", i);
        store->SetString("echo", std::to_string(i));
        store->SetInt("square", Square(i));
        if (!store->Flush()) _exit(2);
        // The count is reported only after its flush succeeded, so the parent may insist on
        // finding at least this value. Later saves go unreported.
        if (!told) {
            if (write(tellFd, &i, sizeof i) != sizeof i) _exit(3);
            told = true;
        }
    }
}

TEST_F(SqliteStoreTest, KillingTheGameMidSaveNeverLeavesHalfASave) {
    // The seed differs from run to run to vary the moment of the kill, and the trace prints it so
    // that a failing run's delays can be repeated. When the kill lands within a save still depends
    // on the machine.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> delayMicroseconds(5000, 60000);
    int previous = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            CountUntilKilled(m_folder, pipeFds[1]);
        }
        // Without this the parent would hold a write end itself, and the read below would hang if
        // the child died before reporting.
        close(pipeFds[1]);
        int firstSaved = 0;
        const ssize_t got = read(pipeFds[0], &firstSaved, sizeof firstSaved);  // waits for the first save
        close(pipeFds[0]);
        // The child goes on saving for 5 to 60 ms, so the kill can land at any point of a save. If
        // nothing was reported there is no need to wait; the child is still killed and collected
        // before the check fails.
        if (got == sizeof firstSaved) usleep(static_cast<useconds_t>(delayMicroseconds(generator)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof firstSaved))
            << "the child stopped before saving, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        // Reopened as the next game would, and without a log line. The store closes at the end of
        // the round, which frees the folder for the next child.
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        ASSERT_TRUE(m_lines.empty()) << m_lines.front();
        ASSERT_TRUE(store->IsPersistent());
        const int counter = store->GetInt("counter", -1);
        // The count may be well past `firstSaved`, but never below it or the last round's count.
        // The other two values must belong to the same count, for example 17, "17" and 289; a
        // mixture means that half a save was kept.
        EXPECT_GE(counter, firstSaved);
        EXPECT_GE(counter, previous);
        EXPECT_EQ(store->GetString("echo", ""), std::to_string(counter));
        EXPECT_EQ(store->GetInt("square", -1), Square(counter));
        previous = counter;
    }
}

struct BadRow {
    const char* name;
    const char* key;
    // Pasted as it stands into an INSERT, so it must supply exactly three comma-separated SQL
    // values.
    const char* values;  // kind, ivalue, tvalue as SQL
    bool number;         // the game reads the key as a number
};

void PrintTo(const BadRow& row, std::ostream* out) { *out << row.name; }

// Kind 1 goes with a number in the second column and kind 2 with text in the third; each row
// breaks that in one way. 1099511627776 is 2 to the power of 40, far above INT_MAX, and must not
// be cut down to an int.
const BadRow kBadRows[] = {
    {"kind_outside_the_check", "coins", "7, 5, NULL", true},
    {"text_where_a_number_belongs", "coins", "1, 'many', NULL", true},
    {"number_beyond_an_int", "coins", "1, 1099511627776, NULL", true},
    {"fraction_where_a_whole_number_belongs", "coins", "1, 2.5, NULL", true},
    {"text_kind_without_text", "name", "2, NULL, NULL", false},
    {"text_kind_holding_bytes", "name", "2, NULL, x'00ff'", false},
};

class UnreadableRow : public SqliteStoreTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(UnreadableRow, ReadsAsItsDefaultAloneAndIsKeptUntilTheGameWritesIt) {
    const BadRow& row = GetParam();
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("coins", 90);
        store->SetString("name", "Horn");
        store->SetInt("level", 7);
    }
    // The bad row is put in by plain SQL on the closed file, since the store's own setters take
    // only an int or a string.
    std::string error;
    ASSERT_TRUE(SqliteStore::RunSqlOnFile(
        ProfilePath(), "INSERT OR REPLACE INTO kv(key, kind, ivalue, tvalue) VALUES ('" + std::string(row.key) + "', " +
                           row.values + ")",
        &error))
        << error;
    // Taken after the bad row went in, so the comparison below is with the damaged state and not
    // with the profile as the store left it.
    const std::string bytes = ReadFile(ProfilePath());
    // Brings both kinds to a string, so one check serves number and text rows alike. The defaults
    // -1 and "default" differ from what is saved under the keys.
    auto readKey = [&](const SqliteStore& store) {
        return row.number ? std::to_string(store.GetInt(row.key, -1)) : store.GetString(row.key, "default");
    };
    const std::string shownDefault = row.number ? "-1" : "default";
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(NamesIn(m_folder, {}), std::vector<std::string>{"profile.db"}) << "the profile was moved aside";
        EXPECT_EQ(readKey(*store), shownDefault);
        EXPECT_EQ(readKey(*store), shownDefault);
        EXPECT_FALSE(store->HasKey(row.key));
        ASSERT_EQ(m_lines.size(), 1u) << "one line for the key, however often it is read";
        EXPECT_TRUE(Contains(m_lines[0], "profile:") && Contains(m_lines[0], std::string("\"") + row.key + "\""))
            << m_lines[0];
        // The rest of the profile is there.
        EXPECT_EQ(store->GetInt("level", -1), 7);
        // Checks the neighbour of the damaged key: "name" when "coins" is bad, and "coins" when
        // "name" is bad.
        EXPECT_EQ(row.number ? store->GetString("name", "") : std::to_string(store->GetInt("coins", -1)),
                  row.number ? "Horn" : "90");
    }
    EXPECT_TRUE(ReadFile(ProfilePath()) == bytes) << "reading changed the file";
    // Saving another value leaves the row as it was.
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("level", 8);
        EXPECT_TRUE(store->Flush());
    }
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        EXPECT_EQ(readKey(*store), shownDefault);
        // One line from the first store and one from this one. The store in between saved "level"
        // without reading the bad key and logged nothing, so the line comes from reading the row,
        // not from opening the file.
        EXPECT_EQ(m_lines.size(), 2u);
        // The game writes the key itself: from now on it reads as written.
        if (row.number)
            store->SetInt(row.key, 12);
        else
            store->SetString(row.key, "Snake");
    }
    m_lines.clear();
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
    EXPECT_EQ(readKey(*store), row.number ? "12" : "Snake");
    EXPECT_EQ(store->GetInt("level", -1), 8);
    EXPECT_TRUE(m_lines.empty()) << m_lines.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableRow, ::testing::ValuesIn(kBadRows),
                         [](const ::testing::TestParamInfo<BadRow>& param) { return std::string(param.param.name); });

struct Damage {
    const char* name;
    // Makes the content of the damaged file. Cases that start from a real profile build it in
    // `scratchFolder`, away from the profile under test.
    std::string (*bytes)(const std::string& scratchFolder);
    bool leftoverJournal;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// A real profile with everything after its first `keep` bytes written over
// (0: keep its first page).
std::string OverwrittenProfile(const std::string& scratchFolder, size_t keep) {
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(scratchFolder);
        store->SetInt("coins", 5);
        // 200 values of 50 characters make 10,000 bytes, so plenty of real data lies behind the
        // 100 bytes that one case keeps.
        for (int i = 0; i < 200; ++i) store->SetString("key " + std::to_string(i), std::string(50, 'v'));
    }
    std::string bytes = ReadFile(scratchFolder + "/profile.db");
    // Reads the page size from the file header, high byte first: 16 and 0 give 4096. The casts to
    // unsigned char stop a byte of 128 or more from turning negative and spoiling the sum.
    if (keep == 0) keep = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    if (bytes.size() > keep) bytes.replace(keep, bytes.size() - keep, Junk(bytes.size() - keep, 3));
    return bytes;
}

const Damage kDamages[] = {
    {"empty_file", [](const std::string&) { return std::string(); }, false},
    {"random_bytes", [](const std::string&) { return Junk(4096, 1); }, false},
    {"sqlite_header_then_junk", [](const std::string&) { return std::string("SQLite format 3\0", 16) + Junk(4080, 2); },
     false},
    // Only the application id tells this one from ours.
    {"another_programs_kv_table",
     [](const std::string&) { return TinyDatabase(0, 1, "kv", "CREATE TABLE kv(key, kind, ivalue, tvalue)"); }, false},
    {"our_mark_but_no_kv_table",
     [](const std::string&) {
         return TinyDatabase(SqliteStore::applicationId, SqliteStore::layoutVersion, "scores",
                             "CREATE TABLE scores(name TEXT, points INTEGER)");
     },
     false},
    {"sound_header_then_junk", [](const std::string& scratch) { return OverwrittenProfile(scratch, 100); }, false},
    {"overwritten_pages", [](const std::string& scratch) { return OverwrittenProfile(scratch, 0); }, false},
    {"random_bytes_with_leftover_journal", [](const std::string&) { return Junk(4096, 4); }, true},
};

class DamagedProfile : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedProfile, IsMovedAsideWholeAndTheGameStartsAfresh) {
    const Damage& damage = GetParam();
    const std::string bytes = damage.bytes(m_folder + "/scratch");
    const std::string journal = Junk(1536, 5);
    WriteFile(ProfilePath(), bytes);
    if (damage.leftoverJournal) WriteFile(ProfilePath() + "-journal", journal);
    // Making the damaged bytes may have opened a store in the scratch folder; its lines must not
    // count here.
    m_lines.clear();
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        ASSERT_EQ(m_lines.size(), 1u);
        // Everything apart from the new profile and the scratch folder must be a file that was
        // moved aside.
        const std::vector<std::string> moved = NamesIn(m_folder, {"profile.db", "scratch"});
        ASSERT_EQ(moved.size(), damage.leftoverJournal ? 2u : 1u) << m_lines[0];
        EXPECT_EQ(moved[0].rfind("profile.db.damaged-", 0), 0u) << moved[0];
        EXPECT_TRUE(ReadFile(m_folder + "/" + moved[0]) == bytes) << "the damaged file was changed";
        if (damage.leftoverJournal) {
            // SQLite looks for a rollback journal under the database's name plus "-journal", so
            // the pair must keep matching names to stay usable together. Left in place, the old
            // journal would lie beside the new profile.
            EXPECT_EQ(moved[1], moved[0] + "-journal");
            EXPECT_TRUE(ReadFile(m_folder + "/" + moved[1]) == journal) << "the journal was changed";
        }
        EXPECT_TRUE(Contains(m_lines[0], "damaged") && Contains(m_lines[0], "moved it to " + moved[0])) << m_lines[0];
        EXPECT_FALSE(Contains(m_lines[0], "\n")) << m_lines[0];

        ASSERT_TRUE(store->IsPersistent());
        // The overwritten profiles held "coins" before the damage; nothing of that may be carried
        // into the new one.
        EXPECT_FALSE(store->HasKey("coins"));
        EXPECT_EQ(store->GetInt("coins", -1), -1);
        store->SetInt("coins", 12);
    }
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(m_folder);
    // Still the one line from the first opening, so this opening added none.
    EXPECT_EQ(m_lines.size(), 1u) << "the new profile was taken for damaged too";
    EXPECT_EQ(reopened->GetInt("coins", -1), 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedProfile, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST_F(SqliteStoreTest, DamagedProfilesInARowAreAllKept) {
    const std::string first = Junk(3000, 6), second = Junk(2000, 7);
    for (const std::string* bytes : {&first, &second}) {
        WriteFile(ProfilePath(), *bytes);
        // The temporary store closes at the end of the statement, leaving a fresh profile that the
        // next pass overwrites with junk.
        ASSERT_TRUE(SqliteStore::Open(m_folder)->IsPersistent());
    }
    ASSERT_EQ(m_lines.size(), 2u);
    std::vector<std::string> kept;
    for (const std::string& name : NamesIn(m_folder, {"profile.db"})) kept.push_back(ReadFile(m_folder + "/" + name));
    ASSERT_EQ(kept.size(), 2u);
    // Either order is accepted, as the test does not rely on how the moved files are named. What
    // counts is that the second move did not overwrite the first.
    EXPECT_TRUE((kept[0] == first && kept[1] == second) || (kept[0] == second && kept[1] == first));
}

// Three ways to lose write access: a switch in the store, the file's mode, and the folder's mode,
// which leaves the file writable but lets no journal be created beside it.
enum class ReadOnlyBy { SqliteFlag, FileMode, FolderMode };

struct ReadOnlyCase {
    const char* name;
    ReadOnlyBy by;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyProfile : public SqliteStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {
protected:
    // Write access to the folder must return first, or the base class could not delete what is in
    // it. The error code on the second call covers a skipped test, where no profile was ever made.
    void TearDown() override {
        SqliteStore::openReadOnly = false;
        fs::permissions(m_folder, fs::perms::owner_all);
        std::error_code ec;
        fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write, ec);
        SqliteStoreTest::TearDown();
    }
};

TEST_P(ReadOnlyProfile, ShowsTheSavedValuesAndPlaysOnWithoutWriting) {
    const ReadOnlyCase& c = GetParam();
    if (c.by != ReadOnlyBy::SqliteFlag && geteuid() == 0)
        GTEST_SKIP() << "run as root, where the file's mode does not stop writes; the SQLite-flag case covers it";
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        store->SetInt("coins", 300);
        store->SetInt("level", 7);
        store->SetString("name", "Horn");
    }
    const std::string bytes = ReadFile(ProfilePath());
    switch (c.by) {
        case ReadOnlyBy::SqliteFlag: SqliteStore::openReadOnly = true; break;
        case ReadOnlyBy::FileMode: fs::permissions(ProfilePath(), fs::perms::owner_read); break;
        case ReadOnlyBy::FolderMode: fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec); break;
    }
    {
        // Opening alone must log the warning, before the player changes anything.
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(m_folder);
        ASSERT_EQ(m_lines.size(), 1u);
        EXPECT_TRUE(Contains(m_lines[0], "profile:") && Contains(m_lines[0], "will not be saved")) << m_lines[0];
        EXPECT_FALSE(store->IsPersistent());
        // The defaults 50 and 1 differ from the saved 300 and 7, so these checks show that the
        // file was really read.
        EXPECT_EQ(store->GetInt("coins", 50), 300);
        EXPECT_EQ(store->GetInt("level", 1), 7);
        EXPECT_EQ(store->GetString("name", ""), "Horn");
        // A purchase: the coins shown go down, and the new skin is there for this session.
        store->SetInt("coins", 250);
        store->SetString("skins", "_0_3_");
        // Session writes lie over the saved values: "coins" gives the new 250, while the untouched
        // "level" still comes from the profile.
        EXPECT_EQ(store->GetInt("coins", 50), 250);
        EXPECT_EQ(store->GetString("skins", "_0_"), "_0_3_");
        EXPECT_TRUE(store->HasKey("skins"));
        EXPECT_EQ(store->GetInt("level", 1), 7);
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(m_lines.size(), 1u) << "said more than once: " << m_lines.back();
    EXPECT_TRUE(ReadFile(ProfilePath()) == bytes) << "the profile was written";
    // No journal, temporary file or moved-aside copy may be left beside the profile.
    EXPECT_EQ(NamesIn(m_folder, {}), std::vector<std::string>{"profile.db"});
    // The restrictions are lifted before the last opening, which must find 300 and not the
    // session's 250.
    SqliteStore::openReadOnly = false;
    fs::permissions(m_folder, fs::perms::owner_all);
    fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SqliteStore::Open(m_folder)->GetInt("coins", 50), 300);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyProfile,
                         ::testing::Values(ReadOnlyCase{"opened_read_only", ReadOnlyBy::SqliteFlag},
                                           ReadOnlyCase{"file_read_only", ReadOnlyBy::FileMode},
                                           ReadOnlyCase{"folder_read_only", ReadOnlyBy::FolderMode}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& param) {
                             return std::string(param.param.name);
                         });

struct NoDisk {
    const char* name;
    const char* folder;  // under the test's folder, which holds a file "afile"
    bool newerProfile;   // the folder holds a profile saved by a newer game
};

void PrintTo(const NoDisk& c, std::ostream* out) { *out << c.name; }

class ProfileInMemory : public SqliteStoreTest, public ::testing::WithParamInterface<NoDisk> {};

TEST_P(ProfileInMemory, SaysSoOnceAndStillPlays) {
    const NoDisk& c = GetParam();
    WriteFile(m_folder + "/afile", "not a folder");
    std::string newer;
    if (c.newerProfile) {
        // The temporary store saves by closing at the end of the statement, so the file is
        // complete when it is read next.
        SqliteStore::Open(m_folder)->SetInt("coins", 3);
        newer = ReadFile(ProfilePath());
        // Raising just this number by one turns a sound profile into one from a later layout, with
        // everything else still readable.
        Put32(newer, 60, SqliteStore::layoutVersion + 1);  // user_version in the header
        WriteFile(ProfilePath(), newer);
    }
    // A case with an empty `folder` uses the test's own folder, where the newer profile lies.
    const std::string folder = *c.folder ? m_folder + "/" + c.folder : m_folder;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(folder);
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_TRUE(Contains(m_lines[0], "profile:") && Contains(m_lines[0], "will not be saved")) << m_lines[0];
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->Path(), folder + "/profile.db");

    // Also holds for the newer profile, which has 3 saved here: its values are not shown at all,
    // unlike those of a read-only profile.
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    store->SetInt("coins", 8);
    store->SetString("name", "Horn");
    EXPECT_EQ(store->GetInt("coins", -1), 8);
    EXPECT_EQ(store->GetString("name", ""), "Horn");
    EXPECT_EQ(store->GetString("coins", "no text"), "no text");
    EXPECT_TRUE(store->HasKey("name"));
    EXPECT_FALSE(store->Flush());
    // Closing comes before the count, so a second message from the destructor would be caught as
    // well.
    store.reset();
    EXPECT_EQ(m_lines.size(), 1u) << m_lines.back();

    EXPECT_EQ(ReadFile(m_folder + "/afile"), "not a folder");
    if (c.newerProfile) {
        EXPECT_TRUE(ReadFile(ProfilePath()) == newer) << "the newer profile was changed";
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(NamesIn(m_folder, {}), (std::vector<std::string>{"afile", "profile.db"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileInMemory,
                         ::testing::Values(NoDisk{"folder_under_a_file", "afile/sub", false},
                                           NoDisk{"folder_is_a_file", "afile", false},
                                           NoDisk{"profile_from_a_newer_game", "", true}),
                         [](const ::testing::TestParamInfo<NoDisk>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hs
