// SPDX-License-Identifier: GPL-3.0-or-later
// The store under faults: damaged files, a locked database, unwritable places, killed writers.
#include "platform/damagedfile.h"
#include "platform/registry/registrystore.h"
#include "platform/registry/replacementwatch.h"
#include "tests/support/childanswer.h"
#include "tests/support/eventwait.h"
#include "tests/support/missingpeer.h"
#include "tests/support/otheraccount.h"
#include "tests/support/scratchruntime.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::RegistryStore;
using platform::RegistryValue;
using platform::StoreStatus;
using testing_support::TemporaryFolder;

namespace {

constexpr const char* kKey = "HKEY_CURRENT_USER\\Software\\Orvik Software\\Vantrel\\Stats";

std::vector<std::filesystem::path> movedAside(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("registry.sqlite3.corrupt-") && !name.ends_with("-wal")
            && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

RegistryValue text(const std::string& value)
{
    RegistryValue stored { 1, std::vector<win::BYTE>(value.begin(), value.end()) };
    stored.data.push_back(0);
    return stored;
}

void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

std::vector<std::string> warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        warnings.push_back(std::string(context.category) + ": " + message.toStdString());
}

constexpr int kWriters = 4;

// Starts kWriters processes at the same moment, each setting its own value "Writer<n>" to
// `mark` in `file`; the writers that said they succeeded.
std::vector<int> writeTogether(const std::filesystem::path& file, const std::string& mark)
{
    int go[2];
    if (::pipe(go) != 0)
        return {};
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = fork();
        if (child == 0) {
            ::close(go[1]);
            char ignored;
            // All start together when the parent closes its end.
            while (::read(go[0], &ignored, 1) > 0) { }
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            RegistryStore store(file);
            const auto key = store.createKey(kKey);
            const bool done = key.ok()
                && store.setValue(key.value().first, "Writer" + std::to_string(writer), text(mark))
                    == StoreStatus::Ok;
            ::_exit(done ? 0 : 1);
        }
        writers.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    std::vector<int> done;
    for (int writer = 0; writer < kWriters; ++writer) {
        int status = 0;
        const pid_t child = writers[static_cast<std::size_t>(writer)];
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
            && WEXITSTATUS(status) == 0)
            done.push_back(writer);
    }
    return done;
}

TEST(RegistryStoreFaults, AFileThatIsNotADatabaseIsMovedAsideAndReplaced)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    writeFile(file, std::string(8192, 'G'));
    RegistryStore store(file);

    warnings.clear();
    const auto previousHandler = qInstallMessageHandler(collectWarnings);
    const auto key = store.createKey(kKey);
    qInstallMessageHandler(previousHandler);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings.front().starts_with("vantrel.platform: "));
    EXPECT_NE(warnings.front().find("moved aside"), std::string::npos) << warnings.front();
    ASSERT_TRUE(key.ok()) << toString(key.status());
    EXPECT_EQ(store.setValue(key.value().first, "LastConn", text("MyISP")), StoreStatus::Ok);

    const auto aside = movedAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside.front()), 8192u)
        << "the damaged file is kept for inspection";
}

TEST(RegistryStoreFaults, ADamagedDatabaseIsMovedAsideAndReplaced)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    {
        RegistryStore store(file);
        const auto key = store.createKey(kKey);
        for (int i = 0; i < 200; ++i)
            store.setValue(
                key.value().first, "Value" + std::to_string(i), text(std::string(200, 'v')));
    }
    // Checkpointed into the main file by the close above; now scribble over its pages.
    {
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(4096 + 100);
        const std::string noise(6000, '\x5a');
        damaged.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    RegistryStore store(file);
    const auto key = store.findKey(kKey);
    EXPECT_FALSE(key.ok()) << "a fresh database has nothing in it";
    const auto created = store.createKey(kKey);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(store.setValue(created.value().first, "LastConn", text("x")), StoreStatus::Ok);
    EXPECT_EQ(movedAside(folder.path()).size(), 1u);
}

TEST(RegistryStoreFaults, RepeatedDamageKeepsEveryDamagedCopy)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    for (char fill : { 'A', 'B', 'C' }) {
        writeFile(file, std::string(4096, fill));
        RegistryStore store(file);
        ASSERT_TRUE(store.createKey(kKey).ok());
    }
    EXPECT_EQ(movedAside(folder.path()).size(), 3u);
}

TEST(RegistryStoreFaults, ALockedDatabaseFailsAfterABoundedWaitAndRecovers)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    RegistryStore store(file, std::chrono::milliseconds(50));
    const auto key = store.createKey(kKey);
    ASSERT_TRUE(key.ok());
    ASSERT_EQ(store.setValue(key.value().first, "LastConn", text("before")), StoreStatus::Ok);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(store.setValue(key.value().first, "LastConn", text("during")), StoreStatus::Busy);
    const auto read = store.value(key.value().first, "LastConn");
    ASSERT_TRUE(read.ok()) << "readers are not blocked by a writer";
    EXPECT_EQ(read.value().data, text("before").data);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store.setValue(key.value().first, "LastConn", text("after")), StoreStatus::Ok);
}

TEST(RegistryStoreFaults, AnUnusableFolderGivesNothingToReadAndRefusesWrites)
{
    TemporaryFolder folder;
    // A plain file where the folder should be: no permission trick, so it holds for root too.
    writeFile(folder.path() / "config", "not a folder");
    RegistryStore store(folder.path() / "config" / "vantrel" / "registry.sqlite3");
    EXPECT_EQ(store.findKey(kKey).status(), StoreStatus::NotFound);
    EXPECT_EQ(store.createKey(kKey).status(), StoreStatus::ReadOnly);
}

TEST(RegistryStoreFaults, ADatabaseFromANewerVersionIsOnlyRead)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.createKey(kKey).ok());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    RegistryStore store(file);
    const auto key = store.findKey(kKey);
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(store.setValue(key.value(), "LastConn", text("x")), StoreStatus::ReadOnly);
    EXPECT_TRUE(movedAside(folder.path()).empty());
}

// Guards against a half-written value after a writer is killed: every read finds one whole
// value, each of whose 4 KiB bytes is the same round number.
TEST(RegistryStoreFaults, AWriterKilledAtAnyMomentLeavesWholeValues)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    std::mt19937 random(12345);
    int checked = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RegistryStore store(file);
            const auto key = store.createKey(kKey);
            for (unsigned n = 0;; ++n) {
                store.setValue(key.value().first, "Blob",
                    { 3, std::vector<win::BYTE>(4096, static_cast<win::BYTE>(n)) });
                store.setValue(key.value().first, "Counter", text(std::to_string(n)));
            }
        }
        // The kill comes at an unforeseen moment of the writing: that moment is what is tested,
        // so a random 5 to 44 ms pass on the monotonic clock.
        const QDeadlineTimer killAt(static_cast<qint64>(5 + random() % 40));
        testing_support::runEventsUntil([&] { return killAt.hasExpired(); }, 1000, 1);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        RegistryStore store(file);
        const auto key = store.findKey(kKey);
        if (!key.ok())
            continue; // killed before the first commit
        const auto blob = store.value(key.value(), "Blob");
        if (!blob.ok())
            continue;
        ++checked;
        ASSERT_EQ(blob.value().data.size(), 4096u);
        const auto first = blob.value().data.front();
        for (auto byte : blob.value().data)
            ASSERT_EQ(byte, first) << "round " << round;
    }
    EXPECT_GE(checked, 6) << "most rounds must have committed something to check";
    EXPECT_TRUE(movedAside(folder.path()).empty()) << "a killed writer never damages the database";
}

// Guards against a tiny import filling the disk: names and depth are bounded as on the
// original platform, the bound itself accepted and one more refused.
TEST(RegistryStoreLimits, NamesAndDepthAreBoundedAsOnThePlatform)
{
    TemporaryFolder folder;
    RegistryStore store(folder.path() / "registry.sqlite3");
    const auto deepPath = [](std::size_t levels) {
        std::string path = "HKEY_CURRENT_USER";
        for (std::size_t i = 0; i < levels; ++i)
            path += "\\k";
        return path;
    };
    struct Row
    {
        const char* name;
        std::string path;
        StoreStatus expected;
    };
    const Row rows[] = {
        { "key name of 255", "HKEY_CURRENT_USER\\" + std::string(255, 'n'), StoreStatus::Ok },
        { "key name of 256", "HKEY_CURRENT_USER\\" + std::string(256, 'n'),
            StoreStatus::KeyNameTooLong },
        { "512 levels", deepPath(512), StoreStatus::Ok },
        { "513 levels", deepPath(513), StoreStatus::TooDeep },
        { "20000 levels", deepPath(20000), StoreStatus::TooDeep },
        { "empty level", "HKEY_CURRENT_USER\\\\k", StoreStatus::BadPath },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(store.createKey(row.path).status(), row.expected) << row.name;
        EXPECT_EQ(RegistryStore::checkKeyPath(row.path), row.expected) << row.name;
    }
    EXPECT_EQ(store.findKey(deepPath(513)).status(), StoreStatus::TooDeep);

    const auto key = store.createKey(kKey);
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(
        store.setValue(key.value().first, std::string(16383, 'v'), text("x")), StoreStatus::Ok);
    EXPECT_EQ(store.setValue(key.value().first, std::string(16384, 'v'), text("x")),
        StoreStatus::ValueNameTooLong);
    EXPECT_EQ(std::string(toString(StoreStatus::TooDeep)), "the key is more than 512 levels deep");
}

// Guards against a tiny import filling the disk: the deepest tree of the longest names the
// bounds allow (one 131 KB line of REGEDIT4) costs about what its names hold, not the square
// of its depth (66 MB when each key kept its full path).
TEST(RegistryStoreLimits, TheDeepestTreeCostsWhatItsNamesHold)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    {
        RegistryStore store(file);
        std::string path = "HKEY_CURRENT_USER";
        for (std::size_t level = 0; level < RegistryStore::kMaxDepth; ++level)
            path += "\\" + std::string(RegistryStore::kMaxKeyNameLength, 'n');
        const auto key = store.createKey(path);
        ASSERT_TRUE(key.ok()) << toString(key.status());
        EXPECT_TRUE(key.value().second);
        const auto found = store.findKey(path);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(found.value(), key.value().first);
    }
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        total += entry.file_size();
    EXPECT_LT(total, 2u * 1024 * 1024) << "bytes on disk for 131 KB of names";
}

// Guards against losing the settings of the earlier database layout, which kept each key's
// full path: they are carried over on open, names, case-insensitive matching and all.
TEST(RegistryStoreFaults, AnEarlierLayoutIsCarriedOver)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "registry.sqlite3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* const earlier = R"sql(
        CREATE TABLE keys (id INTEGER PRIMARY KEY,
            parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,
            name TEXT NOT NULL, path TEXT NOT NULL UNIQUE COLLATE NOCASE);
        CREATE INDEX keys_by_parent ON keys(parent, name COLLATE NOCASE);
        CREATE TABLE vals (key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
            name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,
            UNIQUE (key, name));
        INSERT INTO keys VALUES (1, NULL, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER');
        INSERT INTO keys VALUES (2, 1, 'Software', 'HKEY_CURRENT_USER\Software');
        INSERT INTO keys VALUES (3, 2, 'Option', 'HKEY_CURRENT_USER\Software\Option');
        INSERT INTO vals VALUES (3, 'MaxGraph', 4, x'401f0000');
        PRAGMA user_version = 1;
    )sql";
    ASSERT_EQ(sqlite3_exec(db, earlier, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    RegistryStore store(file);
    const auto key = store.findKey("hkey_current_user\\SOFTWARE\\option");
    ASSERT_TRUE(key.ok()) << toString(key.status());
    const auto value = store.value(key.value(), "maxgraph");
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value().data, (std::vector<win::BYTE> { 0x40, 0x1f, 0, 0 }));
    const auto parent = store.findKey("HKEY_CURRENT_USER\\Software");
    ASSERT_TRUE(parent.ok());
    const auto names = store.subKeys(parent.value());
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value(), std::vector<std::string> { "Option" });
    const auto again = store.createKey("HKEY_CURRENT_USER\\software\\OPTION");
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value().second) << "the carried-over key, not a second one";
    EXPECT_EQ(store.deleteTree(parent.value()), StoreStatus::Ok);
    EXPECT_EQ(store.findKey("HKEY_CURRENT_USER\\Software\\Option").status(), StoreStatus::NotFound);
    EXPECT_TRUE(movedAside(folder.path()).empty());
}

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Whether the account can read the file.
bool canRead(const testing_support::OtherAccount& account, const std::filesystem::path& file)
{
    return account.run("cat '" + file.string() + "' >/dev/null 2>&1") == 0;
}

// Guards against the settings (a stored anti-idle URL may hold a password) being readable by
// every local user: the folder 0700, the database and its companions 0600, even under umask
// 022 and over files an earlier version left 0644.
TEST(RegistryStorePrivacy, OnlyTheOwnerCanReadTheSettings)
{
    if (::geteuid() != 0)
        VANTREL_SKIP_UNLESS_CI() << "needs root to create a second account";
    testing_support::OtherAccount other;
    const mode_t previousMask = ::umask(022);
    for (const bool leftOpenBefore : { false, true }) {
        TemporaryFolder folder;
        // The test folder itself open to all, so only the store's own modes protect.
        std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
        const auto file = folder.path() / "vantrel" / "registry.sqlite3";
        if (leftOpenBefore) {
            {
                RegistryStore earlier(file);
                ASSERT_TRUE(earlier.createKey(kKey).ok());
            }
            for (const char* suffix : { "", "-wal", "-shm" }) {
                if (std::filesystem::exists(file.string() + suffix))
                    ::chmod((file.string() + suffix).c_str(), 0644);
            }
            ::chmod(file.parent_path().c_str(), 0755);
            ASSERT_TRUE(canRead(other, file)) << "the setup leaves the file readable";
        }
        RegistryStore store(file);
        const auto key = store.createKey(kKey);
        ASSERT_TRUE(key.ok());
        ASSERT_EQ(store.setValue(
                      key.value().first, "AntiIdleWeb", text("http://user:secret@example.org/")),
            StoreStatus::Ok);
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
        EXPECT_EQ(modeOf(file.parent_path()), 0700u) << "earlier: " << leftOpenBefore;
        for (const char* suffix : { "", "-wal", "-shm" })
            EXPECT_EQ(modeOf(file.string() + suffix), 0600u)
                << suffix << " earlier: " << leftOpenBefore;
        for (const char* suffix : { "", "-wal", "-shm" }) {
            // Even with the folder opened up again by hand, the files themselves stay shut.
            ::chmod(file.parent_path().c_str(), 0755);
            EXPECT_FALSE(canRead(other, file.string() + suffix))
                << suffix << " earlier: " << leftOpenBefore;
            ::chmod(file.parent_path().c_str(), 0700);
        }
    }
    ::umask(previousMask);
}

// Guards against a reported write being lost during recovery: several writers hit a damaged
// database at once; every writer succeeds and finds its value in the live database, no two
// choose the same name for the damaged copy and the damaged original is kept whole.
TEST(RegistryStoreFaults, WritersRecoveringADamagedDatabaseTogetherLoseNothing)
{
    const std::string damage(8192, 'Q');
    for (int round = 0; round < 20; ++round) {
        TemporaryFolder folder;
        const auto file = folder.path() / "registry.sqlite3";
        writeFile(file, damage);
        const std::vector<int> reportedDone = writeTogether(file, std::to_string(round));
        EXPECT_EQ(reportedDone.size(), std::size_t { kWriters }) << "round " << round;

        RegistryStore live(file);
        const auto key = live.findKey(kKey);
        ASSERT_TRUE(key.ok()) << "round " << round;
        for (int writer : reportedDone) {
            const auto value = live.value(key.value(), "Writer" + std::to_string(writer));
            ASSERT_TRUE(value.ok()) << "round " << round << ": writer " << writer
                                    << " reported success but its value is not in the database";
            EXPECT_EQ(value.value().data, text(std::to_string(round)).data);
        }
        const auto aside = movedAside(folder.path());
        ASSERT_EQ(aside.size(), 1u) << "round " << round << ": the damage is moved aside once";
        std::ifstream copy(aside.front(), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(copy)), {});
        EXPECT_EQ(kept, damage) << "round " << round << ": the damaged original is kept whole";
    }
}

// Guards against missing a change that gives the database's name another file, and against
// reopening it for the changes SQLite makes to its companion files beside it.
TEST(RegistryStoreFaults, TheReplacementWatchTellsChangesOfTheNameAndNoOthers)
{
    const struct
    {
        const char* name;
        std::function<void(const std::filesystem::path& file)> change;
        bool replaced;
    } rows[] = {
        { "companion files made and removed",
            [](const std::filesystem::path& file) {
                for (const char* suffix : { "-wal", "-shm", "-journal", ".lock" }) {
                    writeFile(file.string() + suffix, "x");
                    std::filesystem::remove(file.string() + suffix);
                }
            },
            false },
        { "the file written", [](const auto& file) { writeFile(file, "more"); }, false },
        { "renamed away",
            [](const auto& file) { std::filesystem::rename(file, file.string() + ".old"); }, true },
        { "removed", [](const auto& file) { std::filesystem::remove(file); }, true },
        { "renamed over",
            [](const auto& file) {
                writeFile(file.string() + ".new", "other");
                std::filesystem::rename(file.string() + ".new", file);
            },
            true },
        { "its folder moved",
            [](const auto& file) {
                std::filesystem::rename(file.parent_path(), file.parent_path().string() + ".old");
            },
            true },
        { "its folder removed",
            [](const auto& file) { std::filesystem::remove_all(file.parent_path()); }, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        const auto file = folder.path() / "vantrel" / "registry.sqlite3";
        writeFile(file, "data");
        platform::ReplacementWatch watch(file);
        watch.rearm();
        ASSERT_TRUE(watch.available());
        writeFile(file.string() + "-wal", "before the rearm");
        EXPECT_FALSE(watch.replaced());
        row.change(file);
        EXPECT_EQ(watch.replaced(), row.replaced);
        EXPECT_EQ(watch.replaced(), row.replaced) << "asked again";
        std::filesystem::create_directories(file.parent_path());
        writeFile(file, "anew");
        watch.rearm();
        EXPECT_FALSE(watch.replaced()) << "a rearm forgets what came before";
        std::filesystem::remove(file);
        EXPECT_TRUE(watch.replaced()) << "the folder watched after the rearm";
    }
}

// Guards against reading and writing on in a database that another program moved aside, or in
// a folder moved away: the next operation finds the database now at the file's name.
TEST(RegistryStoreFaults, ADatabaseOrFolderMovedAsideIsLeftForTheOneNowAtItsName)
{
    for (const bool wholeFolder : { false, true }) {
        SCOPED_TRACE(wholeFolder ? "its folder moved" : "moved aside as damaged");
        TemporaryFolder folder;
        const auto file = folder.path() / "vantrel" / "registry.sqlite3";
        RegistryStore store(file);
        const auto key = store.createKey(kKey);
        ASSERT_TRUE(key.ok());
        ASSERT_EQ(store.setValue(key.value().first, "LastConn", text("old")), StoreStatus::Ok);
        if (wholeFolder) {
            std::filesystem::rename(file.parent_path(), folder.path() / "moved");
        } else {
            ASSERT_TRUE(
                std::holds_alternative<std::filesystem::path>(platform::moveAsideDamaged(file)));
            RegistryStore other(file);
            const auto otherKey = other.createKey(kKey);
            ASSERT_TRUE(otherKey.ok());
            ASSERT_EQ(
                other.setValue(otherKey.value().first, "LastConn", text("new")), StoreStatus::Ok);
        }
        const auto found = store.findKey(kKey);
        if (wholeFolder) {
            EXPECT_EQ(found.status(), StoreStatus::NotFound) << "a new folder starts empty";
        } else {
            ASSERT_TRUE(found.ok());
            const auto value = store.value(found.value(), "LastConn");
            ASSERT_TRUE(value.ok());
            EXPECT_EQ(value.value().data, text("new").data);
        }
        const auto again = store.createKey(kKey);
        ASSERT_TRUE(again.ok());
        ASSERT_EQ(store.setValue(again.value().first, "Written", text("here")), StoreStatus::Ok);
        RegistryStore reader(file);
        const auto readerKey = reader.findKey(kKey);
        ASSERT_TRUE(readerKey.ok());
        EXPECT_TRUE(reader.value(readerKey.value(), "Written").ok())
            << "the write went to the file at the name";
    }
}

// Guards against "database is locked" when several programs (the monitor, vantrel-reg) open a
// database that does not exist yet: switching it to write-ahead logging upgrades a read lock,
// which SQLite refuses at once instead of waiting, so every writer must still succeed.
TEST(RegistryStoreFaults, WritersCreatingTheDatabaseTogetherAllSucceed)
{
    for (int round = 0; round < 20; ++round) {
        TemporaryFolder folder;
        const auto file = folder.path() / "vantrel" / "registry.sqlite3";
        EXPECT_EQ(writeTogether(file, std::to_string(round)).size(), std::size_t { kWriters })
            << "round " << round << ": a writer failed";
    }
}

// Guards against a folder that cannot be made (XDG_CONFIG_HOME naming a file) being reported
// as "unable to open database file": the path and the cause are said.
TEST(RegistryStoreFaults, AFolderThatCannotBeMadeIsNamedWithItsCause)
{
    TemporaryFolder folder;
    writeFile(folder.path() / "config", "not a folder");
    RegistryStore store(folder.path() / "config" / "vantrel" / "registry.sqlite3");
    warnings.clear();
    const auto previousHandler = qInstallMessageHandler(collectWarnings);
    EXPECT_EQ(store.findKey(kKey).status(), StoreStatus::NotFound);
    EXPECT_EQ(store.createKey(kKey).status(), StoreStatus::ReadOnly);
    qInstallMessageHandler(previousHandler);
    const std::string expected = "cannot create folder "
        + (folder.path() / "config" / "vantrel").string() + ": Not a directory";
    EXPECT_EQ(store.openProblem(), expected);
    ASSERT_EQ(warnings.size(), 1u) << "said once";
    EXPECT_NE(warnings.front().find(expected), std::string::npos) << warnings.front();
}

// One save of the program: a few values of the statistics, each written through its key.
void saveOnce(RegistryStore& store, int round)
{
    for (int value = 0; value < 9; ++value) {
        const auto key = store.createKey(kKey);
        if (key.ok())
            store.setValue(key.value().first, "Value" + std::to_string(value),
                text(std::string(
                    static_cast<std::size_t>(10 + (round * 7 + value * 13) % 40), 'f')));
    }
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Guards against a full disk being reported as over and back again at every save: the failure
// is said once, and the recovery once, when room has really been made.
TEST(RegistryStoreFaults, AFullDiskIsSaidOnceAndItsEndOnce)
{
    if (::geteuid() != 0)
        VANTREL_SKIP_UNLESS_CI() << "needs root for a tiny file system of its own";
    TemporaryFolder folder;
    const auto answer = testing_support::answerOfChild([&] {
        const auto mountPoint = folder.path() / "small";
        std::filesystem::create_directories(mountPoint);
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=2m") != 0)
            ::_exit(3);
        warnings.clear();
        qInstallMessageHandler(collectWarnings);
        RegistryStore store(mountPoint / "vantrel" / "registry.sqlite3");
        for (int round = 0; round < 20; ++round)
            saveOnce(store, round);
        const auto fill = mountPoint / "fill";
        {
            std::ofstream out(fill, std::ios::binary);
            const std::string block(4096, 'z');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) { }
        }
        for (int round = 20; round < 60; ++round)
            saveOnce(store, round);
        const std::size_t whileFull = warnings.size();
        std::filesystem::remove(fill);
        for (int round = 60; round < 63; ++round)
            saveOnce(store, round);
        std::string lines = std::to_string(whileFull) + "\n";
        for (const auto& line : warnings)
            lines += line + "\n";
        return lines;
    });
    ASSERT_TRUE(answer) << "the child could not mount its file system";
    const std::string& output = *answer;
    std::istringstream in(output);
    std::size_t whileFull = 0;
    in >> whileFull;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    ASSERT_LE(whileFull, lines.size());
    const std::vector<std::string> duringFull(
        lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(whileFull));
    EXPECT_EQ(countOf(duringFull, "could not be written: database or disk is full"), 1u) << output;
    EXPECT_EQ(countOf(duringFull, "can be written again"), 0u) << output;
    EXPECT_EQ(countOf(lines, "can be written again"), 1u) << "said once room was made:\n" << output;
}

} // namespace
