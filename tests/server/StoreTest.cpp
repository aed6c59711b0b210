/*
 * Runs the Store against real database files in a temporary folder and checks what survives a
 * failure. The tests share one pattern: fill a database, close it, bring about a condition such as
 * damage, a lock, a read-only folder or a killed process, then open it again and look at the rows,
 * the error type and the log. StoreUnavailable stands for a database that cannot be used at
 * present, and StoreError for a statement that fails. Migrate reports neither by throwing in these
 * tests, so its effect is judged by later calls. Stores are closed by leaving a block, which makes
 * the scopes part of each test.
 */
#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/files/File.h"
#include "engine/base/Strings.h"
#include "server/Store.h"
#include "support/engine/EngineTest.h"
#include "support/net/StoreFaults.h"

namespace veltrix::server {
namespace {

using testing::ElementsAre;

// Each test gets a new folder. The "data" folder under it is not created here, so a Store opened
// on the file has to make it.
class StoreTest : public testing::Test {
protected:
    // The table name is formatted into the statement because SQL takes no parameter there, so pass
    // only fixed names. The count query yields one row even for an empty table, which makes the
    // dereference sound. Errors pass through, and several tests expect Count itself to throw.
    int64_t Count(Store& store, std::string_view table) {
        return store.QueryOne(fmt::format("SELECT count(*) FROM {}", table))->Int(0);
    }

    /// A store that tries again at every call, so that a test need not wait out the interval.
    Store Retrying() { return Store(file, std::chrono::milliseconds(0)); }

    const test::TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    const std::filesystem::path file = folder.Path() / "data/players.sqlite";
};

TEST_F(StoreTest, ATransactionLandsWholeOrNotAtAllAndAnInnerOneMayFailAlone) {
    Store store(file);
    store.Execute("CREATE TABLE claims (award INTEGER PRIMARY KEY)");

    // An exception from the body undoes the insert and then reaches the caller with its own type.
    EXPECT_THROW(store.Transaction([&] {
        store.Execute("INSERT INTO claims VALUES (1)");
        throw std::runtime_error("the route gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(Count(store, "claims"), 0);

    // Transaction hands back what its body returns, here the number of rows that the last insert
    // changed.
    const int64_t inserted = store.Transaction([&] {
        store.Execute("INSERT INTO claims VALUES (2)");
        try {
            // The duplicate key 2 undoes the inner transaction with its row 3, while the outer one
            // keeps row 2 and goes on to add 4. The exception has to be caught inside the outer
            // body, since one that left it would undo everything.
            store.Transaction([&] {
                store.Execute("INSERT INTO claims VALUES (3)");
                store.Execute("INSERT INTO claims VALUES (2)");  // Breaks the key.
            });
        } catch (const StoreError&) {
        }
        return store.Execute("INSERT INTO claims VALUES (4)");
    });
    EXPECT_EQ(inserted, 1);
    std::vector<int64_t> awards;
    for (const SqlRow& row : store.Query("SELECT award FROM claims ORDER BY award")) awards.push_back(row.Int(0));
    EXPECT_THAT(awards, ElementsAre(2, 4));
}

TEST_F(StoreTest, ValuesTravelAsParametersWhateverTheyHold) {
    Store store;
    store.Execute("CREATE TABLE players (kuid TEXT, save BLOB, score REAL, note TEXT)");
    // Pasted into the statement, the quote would end the literal and the rest would run as SQL.
    // Bound as a parameter it is plain text, both when stored and when looked up.
    const std::string hostile = "x'); DROP TABLE players; --";
    // The blob begins and ends with a zero byte, which shows that its length is kept rather than
    // read up to a terminator. The null pointer is stored as NULL.
    store.Execute("INSERT INTO players VALUES (?1, ?2, ?3, ?4)", {hostile, Bytes{0, 1, 0}, 2.5, nullptr});

    const SqlRow row = *store.QueryOne("SELECT * FROM players WHERE kuid = ?1", {hostile});
    EXPECT_EQ(row.Text(0), hostile);
    EXPECT_EQ(row.Blob(1), (Bytes{0, 1, 0}));
    EXPECT_EQ(row.Real(2), 2.5);
    EXPECT_TRUE(row.IsNull(3));
    // Execute takes a single statement and refuses the text before running any of it: the count
    // below is still 1, so the DELETE did not run either.
    EXPECT_THROW(store.Execute("DELETE FROM players; DROP TABLE players"), StoreError);
    EXPECT_EQ(Count(store, "players"), 1);
}

TEST_F(StoreTest, MigrationsRunEachStepOnceAndRetryAFailedOne) {
    // The unnamed store is closed at the end of this statement, so the next one has to learn from
    // the file which steps have run.
    Store(file).Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
    {
        Store store(file);
        // Already run: a second CREATE of the table would throw.
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        // The new step holds two statements, and the second is broken. The whole step is undone,
        // so the column added by the first is gone again, and Migrate returns without throwing.
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)",
                                 "ALTER TABLE claims ADD COLUMN at INTEGER; CREATE TABLE broken ("});
        EXPECT_THROW(store.Query("SELECT at FROM claims"), StoreError);
    }
    Store store(file);
    // Step 1 is skipped and step 2 runs in its mended form. Had the column from the failed attempt
    // stayed, this ALTER would fail as a duplicate.
    store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)", "ALTER TABLE claims ADD COLUMN at INTEGER"});
    // Steps are counted for each module name separately, so the first step of this one runs
    // although "awards" has already done two.
    store.Migrate("tournaments", {"CREATE TABLE entries (uuid TEXT)"});
    EXPECT_NO_THROW(store.Query("SELECT award, at FROM claims"));
    EXPECT_EQ(Count(store, "entries"), 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndANewDatabaseBegins) {
    // Same length, but nothing of the database format is left, not even the header.
    const auto garble = [](std::string bytes) { return std::string(bytes.size(), 'x'); };
    const auto cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Passes the structural check, but the table that the start reads is no longer there.
    const auto renamed = [](std::string bytes) { return ReplaceAll(bytes, "steps INTEGER", "stepz INTEGER"); };
    for (const auto& damage :
         {std::function<std::string(std::string)>(garble), std::function(cut), std::function(renamed)}) {
        // Also removes the ".damaged" copy of the previous round, which could otherwise be taken
        // for this round's.
        std::filesystem::remove_all(file.parent_path());
        {
            // The inner block closes the store before its file is read and altered. Twenty blobs
            // of 4000 bytes make about 80'000 bytes, so cutting the file in half loses many pages.
            Store store(file);
            store.Execute("CREATE TABLE claims (award INTEGER, art BLOB)");
            for (int award = 0; award < 20; ++award) {
                store.Execute("INSERT INTO claims VALUES (?1, ?2)", {award, Bytes(4000, 1)});
            }
        }
        const std::string damaged = damage(core::File::ReadAllText(file));
        core::File::WriteAllText(file, damaged);

        Store store(file);
        // Creating the table again would throw if the old one were still there, so this shows that
        // the database is new.
        store.Execute("CREATE TABLE claims (award INTEGER)");
        store.Execute("INSERT INTO claims VALUES (1)");
        EXPECT_EQ(Count(store, "claims"), 1);
        // The file set aside must hold the damaged bytes unchanged, so that whatever is left in
        // them can still be recovered.
        EXPECT_EQ(core::File::ReadAllText(file.string() + ".damaged"), damaged);
    }
}

// Nothing is kept in memory in its place: what is not kept is refused, so that its sender keeps it. The cause is told
// once, as nothing that the server does mends it.
TEST_F(StoreTest, AFolderThatCannotBeMadeRefusesEveryCallAndSaysWhy) {
    // A plain file takes the name of the folder, so the folder cannot be created, whatever rights
    // the test runs with.
    core::File::WriteAllText(folder.Path() / "data", "a file where the folder should be");
    // Capture begins before the store is made, so that a message logged while opening is seen as
    // well.
    testing::internal::CaptureStderr();
    Store store = Retrying();
    store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
    EXPECT_THROW(store.Execute("INSERT INTO claims VALUES (1)"), StoreUnavailable);
    // The store tries again at every call here, and each exception must carry the full cause,
    // while the log checked below holds it just once.
    for (int call = 0; call < 3; ++call) {
        try {
            Count(store, "claims");
            ADD_FAILURE() << "the store answered";
        } catch (const StoreUnavailable& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("its folder " + file.parent_path().string() +
                                                         " cannot be made: Not a directory"));
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(Split(log, '\n'),
                testing::Contains(fmt::format("error: {} cannot be used until the server starts again: its folder {} "
                                              "cannot be made: Not a directory",
                                              file.string(), file.parent_path().string())));
    EXPECT_EQ(std::ranges::count_if(Split(log, '\n'),
                                    [](const std::string& line) { return line.find("cannot be used") != line.npos; }),
              1)
        << log;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A step that fails of itself is told the same way whenever it runs: logged, with the database still kept, so that
// the module's routes meet its missing tables and every other table takes records.
TEST_F(StoreTest, ABrokenMigrationStepIsLoggedAndTheDatabaseStaysWritableWheneverItRuns) {
    // The same steps run either at once or only after the lock is released, and both paths must
    // end in the same tables and the same message.
    for (const bool isHeldAtStart : {false, true}) {
        SCOPED_TRACE(isHeldAtStart ? "held, then freed" : "free");
        std::filesystem::remove_all(file.parent_path());
        // Leaves a sound database behind, so that the broken step is the only thing wrong with it.
        Store(file).Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        std::optional<test::HeldDatabase> held;
        if (isHeldAtStart) held.emplace(file);

        testing::internal::CaptureStderr();
        Store store = Retrying();
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        // With the database held the steps cannot run yet and are put off. In neither case does
        // Migrate throw.
        EXPECT_NO_THROW(store.Migrate("games", {"CREATE TABLE games (score INTEGER)", "CREATE TABLE broken (",
                                                "CREATE TABLE later (score INTEGER)"}));
        // Does nothing in the free case. In the held case the next call finds the database free
        // and runs the waiting steps before its own statement.
        held.reset();
        EXPECT_EQ(store.Execute("INSERT INTO claims VALUES (1)"), 1);
        // Step 1 of the module stays in place although step 2 fails. Step 3 is not tried after
        // that, so "later" does not exist.
        EXPECT_EQ(store.Execute("INSERT INTO games VALUES (1)"), 1);
        EXPECT_THROW(Count(store, "later"), StoreError);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr("error: The records of games cannot be brought up to date: step 2 fails: "
                                            "CREATE TABLE broken (: incomplete input"));
        // A failing step must not be mistaken for a folder that takes no writes, which would leave
        // the database open for reading only.
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("read as it is")));
    }
}

// SQLite refuses a path longer than its limit, about 500 bytes; a deep data folder keeps its records all the same.
TEST_F(StoreTest, AFileDeeperThanSqlitesPathLimitIsKept) {
    // Each folder name adds 61 bytes with its separator, until the folder's path alone reaches
    // 600.
    std::filesystem::path deep = folder.Path();
    while (deep.string().size() < 600) deep /= std::string(60, 'd');
    const std::filesystem::path far = deep / "players.sqlite";
    {
        Store store(far);
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        store.Execute("INSERT INTO claims VALUES (1)");
    }
    EXPECT_TRUE(std::filesystem::exists(far));
    {
        // Declared before the store in this block, so the store is closed first and the folder
        // becomes writable again afterwards.
        std::optional<test::ReadOnlyFolder> readOnly(std::in_place, deep);
        // Without this check, a folder that still took writes would make the refusal expected
        // below fail for a misleading reason.
        ASSERT_TRUE(readOnly->IsReadOnly()) << "the folder could not be made read-only";
        Store store(far);
        EXPECT_EQ(Count(store, "claims"), 1);
        EXPECT_THROW(store.Execute("INSERT INTO claims VALUES (2)"), StoreUnavailable);
    }
    Store store(far);
    store.Execute("INSERT INTO claims VALUES (2)");
    EXPECT_EQ(Count(store, "claims"), 2);
    // Neither the long path nor the read-only spell may be taken for damage.
    EXPECT_FALSE(std::filesystem::exists(far.string() + ".damaged"));
}

TEST_F(StoreTest, ALinkAtTheDatabasesNameIsNeverWrittenThrough) {
    // Another database of the user's, which a link planted at the server's name would carry the records into.
    const std::filesystem::path outside = folder.Path() / "outside.sqlite";
    {
        // The outside database gets the same table, so an insert that followed the link would
        // succeed there and show in the count.
        Store other(outside);
        other.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
    }
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(outside, file);
    // Either outcome passes: the store replaces the link and works, or it throws. What counts is
    // the row count in the outside database.
    try {
        Store store = Retrying();
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        store.Execute("INSERT INTO claims VALUES (1)");
    } catch (const StoreError&) {
        // Refusing the link is as good as setting it aside: either way the file it names is left alone.
    }
    Store other(outside);
    EXPECT_EQ(Count(other, "claims"), 0);
}

TEST_F(StoreTest, ADatabaseThatAnotherProcessHoldsIsWaitedForAndNeverSetAside) {
    {
        Store store(file);
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        store.Execute("INSERT INTO claims VALUES (1)");
    }
    // Declared after the first store is closed, so the lock is the only thing in the second
    // store's way.
    std::optional<test::HeldDatabase> held(std::in_place, file);
    Store store = Retrying();
    // The second step is new and has to wait for the lock. Migrate returns all the same.
    store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)", "CREATE TABLE seen (award INTEGER)"});
    EXPECT_THROW(Count(store, "claims"), StoreUnavailable);
    // The transaction is refused as a whole and its insert is not kept for later: after the
    // release the count is still 1.
    EXPECT_THROW(store.Transaction([&] { store.Execute("INSERT INTO claims VALUES (2)"); }), StoreUnavailable);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));

    // The same Store object recovers once the lock is gone, with no need to build a new one.
    held.reset();
    EXPECT_EQ(Count(store, "claims"), 1);
    EXPECT_EQ(Count(store, "seen"), 0);  // the step waited for the database
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(StoreTest, AFolderThatTakesNoWritesIsReadAsItIsAndWritesWaitUntilItDoes) {
    {
        Store store(file);
        store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
        store.Execute("INSERT INTO claims VALUES (1)");
    }
    // Taken while no store is open and compared below, to show that reading and the refused calls
    // leave the file's bytes as they were.
    const std::string before = core::File::ReadAllText(file);
    std::optional<test::ReadOnlyFolder> readOnly(std::in_place, file.parent_path());
    ASSERT_TRUE(readOnly->IsReadOnly()) << "the folder could not be made read-only";

    Store store = Retrying();
    // This step has already run, so nothing needs writing and the store can serve reads.
    store.Migrate("awards", {"CREATE TABLE claims (award INTEGER)"});
    EXPECT_EQ(Count(store, "claims"), 1);
    EXPECT_THROW(store.Execute("INSERT INTO claims VALUES (2)"), StoreUnavailable);
    EXPECT_THROW(store.Transaction([&] { store.Execute("INSERT INTO claims VALUES (2)"); }), StoreUnavailable);
    // A module whose tables are not there yet holds every call back until they can be made.
    store.Migrate("tournaments", {"CREATE TABLE games (score INTEGER)"});
    // The same count succeeded a few lines above. What changed is the step that is now waiting,
    // and it blocks reads of other modules' tables too.
    EXPECT_THROW(Count(store, "claims"), StoreUnavailable);
    EXPECT_EQ(core::File::ReadAllText(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));

    readOnly.reset();
    // The first call after the folder takes writes again runs the waiting step and then inserts.
    // The total of 2 is the old row plus this one, so neither refused insert was replayed.
    store.Execute("INSERT INTO claims VALUES (2)");
    EXPECT_EQ(Count(store, "claims"), 2);
    EXPECT_EQ(Count(store, "games"), 0);
}

// A writer killed at any moment leaves the last transaction that it committed, or the one under way, but never part of
// one. Each transaction sets three rows to the next number; the writer reports each number once it is committed.
TEST_F(StoreTest, AWriterKilledMidWriteLeavesTheOldStateOrTheNew) {
    {
        Store store(file);
        store.Execute("CREATE TABLE counters (slot INTEGER PRIMARY KEY, value INTEGER NOT NULL, padding BLOB)");
        for (int slot = 0; slot < 3; ++slot) store.Execute("INSERT INTO counters VALUES (?1, 0, NULL)", {slot});
    }
    // A fixed seed gives the same series of delays on each run, though where the kill lands still
    // depends on timing.
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        // No Store is open in this process at the fork: the first was closed by its block, and
        // each round's own is opened after the writer has died. An SQLite connection must not be
        // carried across a fork.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // If the child kept its own copy of the read end, its writes could not fail once the
            // parent had gone, and it might go on running.
            close(reports[0]);
            Store store(file);
            // Carries on from the number that the previous round left, so values keep growing
            // across rounds.
            int64_t value = store.QueryOne("SELECT value FROM counters WHERE slot = 0")->Int(0);
            for (;;) {
                ++value;
                store.Transaction([&] {
                    for (int slot = 0; slot < 3; ++slot) {
                        // Enough bytes that a write spans pages.
                        store.Execute("UPDATE counters SET value = ?1, padding = ?2 WHERE slot = ?3",
                                      {value, Bytes(6000, static_cast<uint8_t>(value)), slot});
                    }
                });
                // The number goes out only after the commit, so a reported value is known to be on
                // record. Leaving with _exit skips the exit handlers copied from the test process.
                if (write(reports[1], &value, sizeof(value)) != sizeof(value)) _exit(1);
            }
        }
        // The parent must give up its copy of the write end, or the reads below would wait for
        // ever instead of ending when the writer dies.
        close(reports[1]);
        int64_t reported = -1;
        // Waits for up to ten commits, so that the kill falls in the middle of steady writing. A
        // failed read ends the wait early, and the check on how the writer ended then tells why.
        for (int commits = 0; commits < 10 && read(reports[0], &reported, sizeof(reported)) == sizeof(reported);) {
            ++commits;
        }
        // Up to 2999 microseconds more, so that the kill meets different points of a transaction
        // from round to round.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(writer, SIGKILL);
        int status = 0;
        // Waiting until the writer is gone also means that its locks are released before the file
        // is opened again.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped of itself in round " << round;
        // Reports still in the pipe outlive the writer. Reading them to the end gives the last
        // number it announced, and the separate variable keeps that number when the final read
        // yields nothing.
        for (int64_t later = 0; read(reports[0], &later, sizeof(later)) == sizeof(later);) reported = later;
        close(reports[0]);

        Store store(file);
        const std::vector<SqlRow> rows = store.Query("SELECT value, length(padding) FROM counters ORDER BY slot");
        ASSERT_EQ(rows.size(), 3u);
        for (const SqlRow& row : rows) {
            // All three rows were set in one transaction, so a row that differs from the first
            // would mean that only part of it was kept.
            EXPECT_EQ(row.Int(0), rows[0].Int(0)) << "round " << round;
            EXPECT_EQ(row.Int(1), 6000);
        }
        // One more than reported is right when the kill fell between the commit and the report.
        // After a last report of 41 the rows may hold 41 or 42, but not 40, which would be a lost
        // commit.
        EXPECT_TRUE(rows[0].Int(0) == reported || rows[0].Int(0) == reported + 1)
            << rows[0].Int(0) << " after " << reported << " in round " << round;
    }
}

}  // namespace
}  // namespace veltrix::server
