/*
 * Tests a small store that keeps each key in numbered slot files, so that a damaged or unfinished
 * save still leaves an older copy to read. A save goes to the slot after the newest one, and a
 * read starts with the newest and steps back when that copy is empty or unreadable. The tests look
 * at the slot files directly and at the list of handled failures, since a fault is reported there
 * and does not reach the caller as an exception. A fault lasts only as long as its FileFault
 * object, hence the inner blocks.
 */
#include "core/files/File.h"
#include "engine/base/Clock.h"
#include "platform/store/WrapperSaveHelper.h"
#include "support/core/FileFault.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

using core::File;

class WrapperSaveHelperTest : public test::PlatformFixture {
protected:
    std::string Slot(int number) const {
        return DataFolder() / "files/save/com.tolvane.wrappers/key" / (std::to_string(number) + ".bytes");
    }
    // A failed read turns into the word "nothing", so one comparison covers both the result and
    // the text.
    std::string Read() const {
        std::string text;
        return store.TryToRead("key", text) ? text : "nothing";
    }

    // With 1 the store keeps one older copy beside the latest, in slots 0 and 1.
    const WrapperSaveHelper store{1};
};

TEST_F(WrapperSaveHelperTest, CopiesRotateAndTheLatestWinsWhateverTheClockDoes) {
    store.Save("key", "A");
    store.Save("key", "B");
    EXPECT_EQ(Read(), "B");
    // A goes to slot 0, B to slot 1 and C over A. The clock is set back a day before C, which must
    // still count as newer than B.
    Clock::Skip(TimeSpan::FromDays(-1));
    store.Save("key", "C");

    EXPECT_EQ(File::ReadAllText(Slot(0)), "C");
    EXPECT_EQ(File::ReadAllText(Slot(1)), "B");
    EXPECT_EQ(Read(), "C");

    // A store without older copies has only slot 0 and writes there even though that slot holds
    // the newest copy.
    WrapperSaveHelper(0).Save("key", "D");
    EXPECT_EQ(File::ReadAllText(Slot(0)), "D");
    // Saving an empty text clears the key: the older copy must not come back, and no failure is
    // reported.
    store.Save("key", "");
    EXPECT_EQ(Read(), "nothing");
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(WrapperSaveHelperTest, AFailedWriteIsReportedAndLeavesTheOlderCopy) {
    store.Save("key", "A");
    RunFrames();
    {
        // The write fails with nothing written, so slot 1 is left without data.
        const test::FileFault fault({.operation = core::FileOperation::Write, .writtenShare = 0});
        store.Save("key", "B");
    }
    // Makes the empty slot the newest for certain. The read then has to meet it first, report
    // no_data, and go back to A.
    File::SetLastWriteTimeUtc(Slot(1), DateTime::UtcNow());

    EXPECT_EQ(Read(), "A");
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0].json, HasSubstr(R"("reason":"write_exception","object":"key")"));
    EXPECT_EQ(failures[1].json, R"({"module":"wrapper","source":"WrapperSaveHelper","reason":"no_data",)"
                                R"("object":"1.bytes","version":"2.20.1"})");
}

TEST_F(WrapperSaveHelperTest, ACopyThatCannotBeReadGivesWayToTheOlderOne) {
    store.Save("key", "A");
    store.Save("key", "B");
    // The first read of the newest copy asks for its write time, the second for its content.
    for (const int at : {1, 2}) {
        const test::FileFault fault({.at = at, .operation = core::FileOperation::Read, .pathContains = "1.bytes"});
        EXPECT_EQ(Read(), "A") << at;
        EXPECT_TRUE(fault.Fired());
    }
    {
        // The failed delete does not throw, and the newest copy is still there to read.
        const test::FileFault fault({.operation = core::FileOperation::Delete});
        store.Delete("key");
    }
    EXPECT_EQ(Read(), "B");

    const auto failures = HandledFailures();
    // Three faults were raised but two reports remain: the two failed reads of 1.bytes share one.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0].json, HasSubstr(R"("reason":"read_exception","object":"1.bytes","message":")"));
    EXPECT_THAT(failures[1].json, HasSubstr(R"("reason":"write_exception","object":"key","message":"Delete. )"));
}

TEST_F(WrapperSaveHelperTest, DatesKeepTheirKindAndLocalOnesFollowTheZone) {
    StoredDate date;
    store.Save("key", StoredDate{DateTime{0x0102}, DateKind::Utc});
    // A date takes eight bytes, lowest first: 0x0102 gives 2, 1 and zeros, and the kind sits in
    // the top bits of the last byte, 0x40 for Utc.
    EXPECT_THAT(File::ReadAllBytes(Slot(0)), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0x40));
    ASSERT_TRUE(store.TryToRead("key", date));
    EXPECT_EQ(date, (StoredDate{DateTime{0x0102}, DateKind::Utc}));

    // A local date is stored as a moment: noon at +2 is 10:00 UTC, which reads as 5:00 at -5.
    Clock::SetManual(DateTime::UtcNow(), TimeSpan::FromHours(2));
    store.Save("key", StoredDate{DateTime::From(2026, 1, 1, 12), DateKind::Local});
    Clock::SetManual(DateTime::UtcNow(), TimeSpan::FromHours(-5));
    ASSERT_TRUE(store.TryToRead("key", date));
    EXPECT_EQ(date, (StoredDate{DateTime::From(2026, 1, 1, 5), DateKind::Local}));

    // Seven characters are one byte short of a date. The read fails and also resets the variable,
    // which held a value from before.
    store.Save("key", "7 bytes");
    EXPECT_FALSE(store.TryToRead("key", date));
    EXPECT_EQ(date, StoredDate());
}

}  // namespace
}  // namespace veltrix::platform
