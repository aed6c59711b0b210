/*
 * Reads, writes and deletes the record "save/Note" through the storage and compares both the
 * returned results and the failures reported. Copies are planted or written first, a FileFault in
 * scope makes chosen file operations fail, and then the storage is called. Taking the failures
 * also clears them, so a later check sees only what came after. Open replaces the storage but
 * leaves the disk, so what the old one held in memory ends with it.
 */
#include "RingFixture.h"
#include "support/core/FileFault.h"

namespace veltrix::storage {
namespace {

using core::FileOperation;
using test::FileFault;
using testing::HasSubstr;
using testing::StartsWith;

using StorageIO = RingFixture;

// What stands at an older copy's name is no file, as a pipe planted there: it holds no record, and the walk goes on.
TEST_F(StorageIO, AReadFallsBackPastCopiesThatCannotBeRead) {
    Plant("00", "oldest");
    Plant("01", "unreadable");
    Plant("02", "");
    // EINVAL lets the walk go on to the older copies; EACCES, EPERM and EIO, used in the next
    // test, would end it at this copy.
    const FileFault fault({.operation = FileOperation::Read, .pathContains = "back01", .errorCode = EINVAL});

    const ReadResult result = Io().Read(_path);
    EXPECT_EQ(AsText(result.bytes), "oldest");
    EXPECT_EQ(result.backups.CheckedCount(), 3);

    const auto failures = TakeFailures();
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].Param("module"), "local_data_storage");
    EXPECT_EQ(failures[0].Param("version"), "1.1.0");
    EXPECT_EQ(failures[0].Param("source"), "save/Note");
    EXPECT_EQ(failures[0].Param("reason"), "read_failure");
    // The reason is that of the newest copy, 02, which is empty. The last report repeats it as the
    // main failure, although 01 failed as well.
    EXPECT_EQ(failures[0].Param("message"), "failure: FileIsEmpty | backups: 3 | ");
    EXPECT_EQ(failures[1].Param("reason"), "restore_backup_failure");
    EXPECT_THAT(failures[1].Param("message"), StartsWith("failure: Undefined  | "));
    EXPECT_THAT(failures[1].Param("message"), HasSubstr("_persistentDataPath/save/Note_back01"));
    EXPECT_EQ(failures[2].Param("reason"), "restore_backup_success");
    EXPECT_EQ(failures[2].Param("message"), "main failure: FileIsEmpty  | ");
}

// A copy that the system will not give, as one that a run as root left to the player, may hold more than every copy
// before it. Its record is held for the run: read as failed, not from an older copy, and neither written over nor
// deleted, so that it is read whole once the copy can be read again.
TEST_F(StorageIO, ACopyThatTheSystemRefusesHoldsItsRecordForTheRun) {
    const struct {
        int errorCode;
        const char* latest;
        const char* refused;
        Strings reasons;
        // What a read returns after reopening. In the last row 02 is still empty, so the read
        // falls back to 01 and gives older.
        const char* kept;
    } cases[] = {
        {EACCES, "latest", "back02", {"read_failure"}, "latest"},
        {EPERM, "latest", "back02", {"read_failure"}, "latest"},
        {EIO, "latest", "back02", {"read_failure"}, "latest"},
        // The latest is empty and the one before it refused: the oldest does not stand in for it either.
        {EACCES, "", "back01", {"read_failure", "restore_backup_failure"}, "older"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.errorCode << " at " << each.refused);
        Wipe();
        Open();
        Plant("00", "oldest");
        Plant("01", "older");
        Plant("02", each.latest);
        const auto before = core::File::ReadAllBytes(_path + "_back02");
        Strings held;
        Io().RecordHeld.Subscribe(this, [&](const std::string& path) { held.push_back(path); });
        {
            // The fault ends with this block, so the writes and the delete below meet only the
            // hold that the refused read left behind.
            const FileFault fault({.kind = FileFault::Kind::FailAlways,
                                   .operation = FileOperation::Read,
                                   .pathContains = each.refused,
                                   .errorCode = each.errorCode});
            const ReadResult read = Io().Read(_path);
            EXPECT_EQ(read.failureReason, ReadFailureReason::Undefined);
            EXPECT_TRUE(read.isRefused);
            EXPECT_TRUE(read.bytes.empty());
            EXPECT_EQ(TakeFailureReasons(), each.reasons);
            Io().Read(_path);
            TakeFailureReasons();
        }
        EXPECT_EQ(held, Strings{_path}) << "told once";
        EXPECT_TRUE(Io().IsHeld(_path));

        EXPECT_EQ(Write("won while held").failureReason, WriteFailureReason::Undefined);
        WriteResult written;
        Io().WriteAsync(_path, ToBytes("won while held"), {this, [&](const WriteResult& result) { written = result; }});
        Io().DeleteFileWithBackups(_path);
        EXPECT_EQ(TakeFailureReasons(), Strings()) << "a held write is no failure of the disk";
        EXPECT_EQ(written.failureReason, WriteFailureReason::Undefined);
        EXPECT_EQ(Copies(), "00 01 02");
        EXPECT_EQ(core::File::ReadAllBytes(_path + "_back02"), before);

        // The hold lives in the storage and not on disk: a new storage reads the copies afresh.
        Open();
        EXPECT_EQ(Read(), each.kept) << "at the next start";
        TakeFailureReasons();
    }
}

// The layout on disk, which every later version has to read: the bytes, the CRC-32 of the record's path within the data
// folder, a zero byte and the bytes, and the mark.
TEST_F(StorageIO, ACopyIsTheBytesAndTheirSeal) {
    // Eleven bytes reach the disk: three of content, four of checksum and the four of the mark,
    // 0xFF and the letters CRC. The read below gives back only the first three.
    Write("abc");
    EXPECT_EQ(core::File::ReadAllBytes(_path + "_back00"),
              (Bytes{'a', 'b', 'c', 0xFA, 0x72, 0x91, 0x98, 0xFF, 'C', 'R', 'C'}));
    EXPECT_EQ(Read(), "abc");
}

TEST_F(StorageIO, FailuresComeBackWithTheirReason) {
    Wipe();
    EXPECT_EQ(Io().Read(_path).failureReason, ReadFailureReason::FileNotFound);
    EXPECT_EQ(Io().Read("").failureReason, ReadFailureReason::IncorrectPath);
    EXPECT_EQ(Io().Write("", AsBytes("text")).failureReason, WriteFailureReason::IncorrectPath);
    EXPECT_EQ(Write("").failureReason, WriteFailureReason::DataIsEmpty);
    EXPECT_TRUE(core::Directory::Exists(_folder)) << "the folder is made before the bytes are judged";
    EXPECT_EQ(Copies(), "");
    EXPECT_EQ(TakeFailureReasons(), (Strings{"read_failure", "read_failure", "write_failure", "write_failure"}));

    // With a copy present but empty, a second report follows, as there is no older copy to restore
    // from. With no copy at all, as above, read_failure stands alone.
    Plant("00", "");
    EXPECT_EQ(Io().Read(_path).failureReason, ReadFailureReason::FileIsEmpty);
    EXPECT_EQ(TakeFailureReasons(), (Strings{"read_failure", "all_backups_restore_failure"}));
}

// A failed write counts as out of space only when too few bytes are free: with 1 MiB free the 2048
// bytes fail as Undefined, with 512 free as OutOfDiskSpace.
TEST_F(StorageIO, ARefusedWriteIsJudgedAgainstTheFreeSpace) {
    for (const char* text : {"a", "b", "c"}) Write(text);
    int shortages = 0;
    Io().OutOfDiskSpace.Subscribe(this, [&] { ++shortages; });
    const FileFault fault({.kind = FileFault::Kind::FailAlways, .operation = FileOperation::Write});
    const std::string text(2048, 'x');

    EXPECT_EQ(Write(text).failureReason, WriteFailureReason::Undefined);
    EXPECT_EQ(shortages, 0);
    _freeBytes = 512;
    EXPECT_EQ(Write(text).failureReason, WriteFailureReason::OutOfDiskSpace);
    Io().WriteAsync(_path, ToBytes(text));

    // The event is raised for both short writes, the synchronous and the queued one, but reported
    // for the first only. The other report is the Undefined failure.
    const auto failures = TakeFailures();
    EXPECT_EQ(shortages, 2);
    ASSERT_EQ(failures.size(), 2u) << "lack of space is reported once a run";
    EXPECT_EQ(failures[1].Param("message"), "failure: OutOfDiskSpace | available: 0.50 KB | file size: 2.00 KB | ");
    EXPECT_EQ(Copies(), "00 01 02");
}

TEST_F(StorageIO, MessagesAreCutUnlessTheConfigurationSaysOtherwise) {
    const auto messageLength = [&] {
        // A request without folder or files is refused, and the message carries the name of 200
        // characters, well past the limit of 128.
        _storage->Migration().TryMigrate({.targetFileName = std::string(200, 'n')});
        return TakeFailures().at(0).Param("message").size();
    };
    EXPECT_EQ(messageLength(), 128u);

    SetRemoteConfig(R"({"lds_limit_logs": 0})");
    EXPECT_EQ(messageLength(), 128u) << "the switch is read once a run";
    Open();
    EXPECT_GT(messageLength(), 200u);
}

TEST_F(StorageIO, BackgroundOperationsOfAPathKeepTheirOrder) {
    Strings seen;
    Strings expected;
    // Each read is queued right after its own write and must see that number: a write run early or
    // late would change the list.
    for (int i = 0; i < 30; ++i) {
        expected.push_back(std::to_string(i));
        Io().WriteAsync(_path, ToBytes(expected.back()));
        Io().ReadAsync(_path, {this, [&](const ReadResult& result) { seen.emplace_back(AsText(result.bytes)); }});
    }
    EXPECT_EQ(Read(), "29") << "a synchronous read waits for the queue, without a frame";
    RunFrames();
    EXPECT_EQ(seen, expected);
}

TEST_F(StorageIO, QueuedWritesFinishBeforeTheStorageEnds) {
    for (int i = 0; i < 30; ++i) Io().WriteAsync(_path, ToBytes(std::to_string(i)));
    // Emplacing destroys the old storage before the new one is built. The queued writes must be
    // done by then, or the read would find an older number.
    Open();
    EXPECT_EQ(Read(), "29");
}

TEST_F(StorageIO, CancelledOperationsChangeAndReportNothing) {
    Write("old");
    std::stop_source cancellation;
    cancellation.request_stop();
    WriteResult written;
    // The stop is requested before either operation is queued. A write that ran all the same would
    // leave 00 01.
    Io().WriteAsync(_path, ToBytes("new"), {this, [&](const WriteResult& result) { written = result; }},
                    cancellation.get_token());
    const auto read = Io().ReadAsync(_path, {}, cancellation.get_token());

    EXPECT_EQ(TakeFailureReasons(), Strings());
    EXPECT_EQ(written.failureReason, WriteFailureReason::OperationCanceled);
    EXPECT_EQ(read->failureReason, ReadFailureReason::OperationCanceled);
    EXPECT_EQ(Copies(), "00");
}

TEST_F(StorageIO, AFaultInTheBackgroundIsReportedAndReleasesThePath) {
    Plant("00", "old");
    // Fires once: it breaks the listing for the first write, and the second, queued on the same
    // path, has to go through.
    const FileFault fault({.operation = FileOperation::List});
    Io().WriteAsync(_path, ToBytes("lost"));
    Io().WriteAsync(_path, ToBytes("kept"));

    EXPECT_EQ(TakeFailureReasons(), (Strings{"unexpected_task_exception", "write_failure"}));
    EXPECT_EQ(Read(), "kept");
}

// As on a full disk, where a first save cannot make its folder.
TEST_F(StorageIO, AFolderThatCannotBeMadeFailsTheWriteWithoutThrowing) {
    Wipe();
    const FileFault fault({.operation = FileOperation::CreateDirectory, .errorCode = ENOSPC});
    // The reason follows the free bytes, not the error code: 1 MiB is free, so ENOSPC still gives
    // Undefined.
    EXPECT_EQ(Write("text").failureReason, WriteFailureReason::Undefined);
    EXPECT_EQ(TakeFailureReasons(), (Strings{"write_failure"}));
}

}  // namespace
}  // namespace veltrix::storage
