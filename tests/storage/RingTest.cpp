/*
 * Checks how the numbers in the copies' names form a ring, and how writes, reads and deletes work
 * on it. With two backups there are three copies on the numbers 00 to 03, and the free number is
 * the gap: the latest copy is the last one before it. A write fills the gap, then the oldest copy
 * is deleted, which opens the next gap. Some tests break file operations on the way and check
 * which record is still read.
 */
#include "RingFixture.h"
#include "engine/base/Strings.h"
#include "storage/local/LocalStorageLog.h"
#include "support/core/FileFault.h"

namespace veltrix::storage {
namespace {

using core::FileOperation;
using test::FileFault;
using testing::AnyOf;
using testing::HasSubstr;

using Ring = RingFixture;

TEST_F(Ring, WritesCycleThroughOneNumberMoreThanItKeeps) {
    int version = 0;
    for (const char* copies : {"00", "00 01", "00 01 02", "01 02 03", "00 02 03", "00 01 03", "00 01 02", "01 02 03"}) {
        const std::string text = std::to_string(++version);
        EXPECT_TRUE(Write(text).IsSuccess());
        EXPECT_EQ(Copies(), copies);
        EXPECT_EQ(Read(), text);
    }
    EXPECT_EQ(TakeFailureReasons(), Strings());
}

TEST_F(Ring, KeepsAsManyCopiesAsConfigured) {
    // Values from 0 to 10 are taken as they are; 11 and -1 fall back to two backups, so three
    // copies. Fifteen writes go past the twelve numbers of the largest ring.
    for (const auto& [backupsToKeep, copies] : {std::pair(0, 1u), {10, 11u}, {11, 3u}, {-1, 3u}}) {
        Wipe();
        Open(backupsToKeep);
        for (int version = 1; version <= 15; ++version) Write(std::to_string(version));
        EXPECT_EQ(FileNames(_folder).size(), copies) << backupsToKeep;
        EXPECT_EQ(Read(), "15");
    }
}

TEST_F(Ring, FindsItsPlaceAmongCopiesLeftByOthers) {
    const struct {
        const char* found;
        const char* latest;
        const char* afterWrite;
    } cases[] = {
        {"03 00 01", "01", "00 01 02"},
        {"00 02 05", "00", "00 01 05"},
        {"00 01 02 03 04", "04", "00 03 04"},
        // Keeping 02 would close the gap and make it the latest again.
        {"00 02", "00", "00 01"},
    };
    // A planted copy holds its own number, so the read names the one taken as the latest. With 00
    // 02 05 the order is 02, 05, 00: the write adds 01 and drops 02, which leaves 05, 00, 01.
    for (const auto& each : cases) {
        Wipe();
        for (const std::string& id : Split(each.found, ' ')) Plant(id, id);
        EXPECT_EQ(Read(), each.latest) << each.found;
        Write("new");
        EXPECT_EQ(Copies(), each.afterWrite) << each.found;
    }
}

// The numbers are sorted, then the unbroken run from the lowest moves to the end: 0, 2, 5 becomes
// 2, 5, 0, as the run is 0 alone. Without a gap, as in 0, 1, 2, the order stays. Dropping two of a
// single copy leaves an empty list.
TEST(SortedBackups, AWrappedRingEndsWithTheRunFromItsLowestNumber) {
    const struct {
        std::vector<int> found;
        std::vector<int> order;
        std::vector<int> withoutEarliestTwo;
    } cases[] = {
        {{1, 0, 3}, {3, 0, 1}, {1}},
        {{3, 2, 0}, {2, 3, 0}, {0}},
        {{5, 0, 2}, {2, 5, 0}, {0}},
        {{2, 0, 1}, {0, 1, 2}, {2}},
        {{4}, {4}, {}},
    };
    for (const auto& [found, order, withoutEarliestTwo] : cases) {
        const SortedBackups sorted(found);
        EXPECT_EQ(sorted.Ids(), order) << testing::PrintToString(found);
        EXPECT_EQ(sorted.ExceptEarliestRange(2).Ids(), withoutEarliestTwo) << testing::PrintToString(found);
    }
    EXPECT_EQ(SortedBackups::SortDiscontinuousBackups({0, 1, 4, 6}), (std::vector<int>{4, 6, 0, 1}));
}

TEST_F(Ring, TheWritePathIsTheCopyTheNextWriteCreates) {
    AnalyticEvents analytic([] { return int64_t{1} << 30; });
    const PathData path = *PathData::TryCreate(_path);
    const struct {
        const char* found;
        const char* writes;
        const char* kept;
    } cases[] = {
        {"", "00", ""},           {"01 02 03", "00", "01 02 03"},       {"03 00 01", "02", "00 01 03"},
        {"00 02", "01", "00 02"}, {"00 01 02 03 04", "00", "02 03 04"},
    };
    for (const auto& [found, writes, kept] : cases) {
        Wipe();
        core::Directory::Create(_folder);
        if (*found) {
            for (const std::string& id : Split(found, ' ')) Plant(id, id);
        }
        // Three copies are left alone until the new one is written, so 01 02 03 stays whole while
        // 00 is chosen; of five, the two earliest go beforehand.
        const Backups backups(path, 3, analytic);
        EXPECT_EQ(backups.GetWritePath(), _path + "_back" + writes) << found;
        EXPECT_EQ(Copies(), kept) << found;
    }
    EXPECT_EQ(Backups(_path).SaveFilesCount(), -1);
}

TEST_F(Ring, AWriteIsReadBackWhateverCopiesWereThere) {
    // Each bit stands for one number from 00 to 05: 5, binary 101, plants 00 and 02. Numbers above
    // 03, where the ring ends, are thus covered too.
    for (int present = 0; present < 1 << 6; ++present) {
        Wipe();
        for (int id = 0; id < 6; ++id) {
            if (present >> id & 1) Plant(fmt::format("{:02}", id), "stale");
        }
        for (const char* text : {"first", "second", "third"}) {
            ASSERT_TRUE(Write(text).IsSuccess());
            ASSERT_EQ(Read(), text) << present;
        }
    }
}

// A full ring has no gap to show its start, so age decides. The read then deletes the oldest, 02,
// and the order 03, 00, 01 can be told from the numbers again.
TEST_F(Ring, WithEveryNumberTakenTheYoungestCopyIsTheLatest) {
    for (const char* id : {"02", "03", "00", "01"}) {
        RunFrame(1);
        Plant(id, id);
    }
    EXPECT_EQ(Read(), "01");
    EXPECT_EQ(Copies(), "00 01 03");
}

TEST_F(Ring, ABrokenSaveLeavesTheOldRecordOrTheNew) {
    for (const auto kind : {FileFault::Kind::Cut, FileFault::Kind::Fail}) {
        for (const int backupsToKeep : {0, 1, 2}) {
            // A ring uses backupsToKeep + 2 numbers, so this goes up to twice round: eight writes
            // over four numbers when two backups are kept.
            for (int earlierWrites = 0; earlierWrites <= 2 * backupsToKeep + 4; ++earlierWrites) {
                // Breaks the first file operation of the write, then the second, and so on, until
                // the fault does not fire because the write has fewer operations than that.
                for (int at = 1;; ++at) {
                    SCOPED_TRACE(
                        fmt::format("keep {}, after {} writes, operation {}", backupsToKeep, earlierWrites, at));
                    Wipe();
                    Open(backupsToKeep);
                    for (int i = 1; i <= earlierWrites; ++i) Write(i == earlierWrites ? "old" : "older");

                    bool hasSucceeded = false;
                    std::optional<FileFault> fault(std::in_place, FileFault::Plan{.at = at, .kind = kind});
                    try {
                        hasSucceeded = Write("new").IsSuccess();
                    } catch (const core::FileException&) {
                        // The folder could not be created or listed.
                    }
                    const bool hasFired = fault->Fired();
                    fault.reset();

                    Open(backupsToKeep);
                    // A write that reported success must be read back. After a failure either
                    // record will do, and with no earlier write the read may also come back empty.
                    ASSERT_THAT(Read(), AnyOf("new", hasSucceeded ? "new" : earlierWrites > 0 ? "old" : ""));
                    for (const char* text : {"next", "last"}) {
                        ASSERT_TRUE(Write(text).IsSuccess());
                        ASSERT_EQ(Read(), text);
                    }
                    if (!hasFired) break;
                }
            }
        }
    }
}

TEST_F(Ring, RepeatedKillsNeverRotateTheGoodCopiesOut) {
    Write("good");
    // Five cut writes are more than the ring has numbers. Were their remains counted as copies,
    // good would be rotated out.
    for (int kill = 0; kill < 5; ++kill) {
        const FileFault fault({.kind = FileFault::Kind::Cut, .operation = FileOperation::Write});
        Write("interrupted");
    }
    EXPECT_EQ(Read(), "good");
    Io().DeleteFileWithBackups(_path);
    EXPECT_EQ(Copies(), "");
}

TEST_F(Ring, ASurplusCopyThatCannotBeDeletedFailsTheWriteRatherThanHidingIt) {
    for (const char* id : {"00", "01", "02", "03", "04"}) Plant(id, id);
    {
        // Writing 00 while 00 to 04 are in place would leave no gap, and 04 would still be read as
        // the latest, hiding the new record. So the write has to fail.
        const FileFault fault(
            {.kind = FileFault::Kind::FailAlways, .operation = FileOperation::Delete, .pathContains = "_back0"});
        EXPECT_FALSE(Write("new").IsSuccess());
    }
    EXPECT_EQ(TakeFailureReasons(), (Strings{"delete_failure", "write_failure"}));
    EXPECT_EQ(Read(), "04");
}

TEST_F(Ring, AWronglyNamedFileIsReportedButIsNoCopy) {
    Plant("ab", "junk");
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(Io().IsExists(_path));
    const auto failures = TakeFailures();
    ASSERT_EQ(failures.size(), 20u);
    EXPECT_EQ(failures[0].Param("reason"), "incorrect_backup_naming_failure");
    EXPECT_EQ(failures[0].Param("source"), "save/Note_backab");

    Write("text");
    EXPECT_EQ(Copies(), "00 ab");
    // The misnamed file goes too, though it never counted as a copy.
    Io().DeleteFileWithBackups(_path);
    EXPECT_EQ(Copies(), "");
}

TEST_F(Ring, DeletingGoesOnPastAFailureAndSparesOtherRecords) {
    for (const char* text : {"a", "b", "c"}) Write(text);
    Io().Write(_path + ".time", AsBytes("other"));
    {
        // The second of three deletes fails, so 01 stays while 00 and 02 go.
        const FileFault fault({.at = 2, .operation = FileOperation::Delete});
        Io().DeleteFileWithBackups(_path);
    }
    EXPECT_EQ(FileNames(_folder), (Strings{"Note.time_back00", "Note_back01"}));
    EXPECT_EQ(TakeFailureReasons(), Strings{"delete_failure"});
}

TEST_F(Ring, ARemoverReportsOnlyADeleteThatFailed) {
    AnalyticEvents analytic([] { return int64_t{1} << 30; });
    const DataRemover remover{analytic};
    Plant("00", "a");
    const std::string copy = _path + "_back00";
    // An empty path and a missing file count as deleted and report nothing, the empty one even
    // with the fault set. The refused copy stays on disk for the last row.
    const struct {
        std::string path;
        bool isFaulty;
        bool isDeleted;
        Strings reported;
    } cases[] = {
        {"", true, true, {}},
        {_path + "_back07", false, true, {}},
        {copy, true, false, {"delete_failure"}},
        {copy, false, true, {}},
    };
    for (const auto& [path, isFaulty, isDeleted, reported] : cases) {
        std::optional<FileFault> fault;
        if (isFaulty)
            fault.emplace(FileFault::Plan{.kind = FileFault::Kind::FailAlways, .operation = FileOperation::Delete});
        EXPECT_EQ(remover.DeleteFile(path), isDeleted) << path;
        fault.reset();
        EXPECT_EQ(TakeFailureReasons(), reported) << path;
    }
    EXPECT_EQ(Copies(), "");
}

TEST_F(Ring, DebugAidsListAndDeleteOnlyCopies) {
    Wipe();
    for (int i = 0; i < 5; ++i) Write("text");
    core::File::WriteAllText(_folder + "/plain.txt", "text");

    const std::string listing = DescribeFiles(_folder);
    // Five writes end at 00, and the listing runs from older to newer, so 03 comes first, against
    // the order of names.
    EXPECT_LT(listing.find(" -- Note_back03 - last write time: "), listing.find(" -- Note_back00"));
    EXPECT_THAT(listing, HasSubstr("Other Files: \n\n - plain.txt"));

    Io().DebugDeleteAllFiles();
    EXPECT_EQ(FileNames(_folder), Strings{"plain.txt"});
}

}  // namespace
}  // namespace veltrix::storage
