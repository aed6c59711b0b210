/*
 * Checks how FileUtility reports failed reads and opens, replaces files, forms paths and reads
 * from streams, and which folder DataPathStorage picks for a local asset. The asynchronous calls
 * run in small routines that store either a result or the caught exception. The fixture's Read,
 * Write and Open start such a routine and run frames until one of the two is set; Failure then
 * unpacks the exception for inspection.
 */
#include <array>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "game_services/level_supply/DataPathStorage.h"
#include "game_services/level_supply/FileUtility.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using namespace game_services;
using Kind = FileAccessException::Kind;
using testing::HasSubstr;

// Makes an owned copy, as the view only points into the caller's text.
Bytes BytesOf(std::string_view text) {
    const ByteView bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// The path is taken by value because the routine may outlast the caller's string. The two pointers
// must stay valid until one of them is set, which Read ensures by waiting. An exception is stored,
// not let out, so the test can examine it later.
Routine ReadInto(std::string path, std::optional<Bytes>* bytes, std::exception_ptr* failure) {
    try {
        // Read into a local first, so `bytes` is set only after full success. An empty file still
        // sets it, which tells it apart from a failure.
        Bytes read;
        co_await FileUtility::ReadAllBytesAsync(std::move(path), &read);
        *bytes = std::move(read);
    } catch (...) {
        *failure = std::current_exception();
    }
}

// A write has no result, so `done` marks success. The exception is kept just as it came, since one
// test checks that its type is not changed.
Routine WriteFrom(std::string path, Bytes bytes, bool* done, std::exception_ptr* failure) {
    try {
        co_await FileUtility::WriteAllBytesAsync(std::move(path), std::move(bytes));
        *done = true;
    } catch (...) {
        *failure = std::current_exception();
    }
}

// The stream itself is the sign of success: it stays null if the open fails.
Routine OpenInto(std::string path, std::unique_ptr<std::istream>* stream, std::exception_ptr* failure) {
    try {
        co_await FileUtility::OpenReadAsync(std::move(path), stream);
    } catch (...) {
        *failure = std::current_exception();
    }
}

class FileUtilityTest : public EngineTest {
protected:
    // Tests write straight into this folder, so it has to exist before the first of them does.
    void SetUp() override { core::Directory::Create(core::ApplicationUtils::PersistentDirectory()); }

    std::optional<Bytes> Read(const std::string& path) {
        std::optional<Bytes> bytes;
        // An older failure would end the wait below at once and be taken for this read's own.
        _failure = nullptr;
        StartRoutine(this, ReadInto(path, &bytes, &_failure));
        EXPECT_TRUE(RunUntil([&] { return bytes || _failure; }));
        return bytes;
    }

    // Returns null on failure, with the reason left for Failure.
    std::unique_ptr<std::istream> Open(const std::string& path) {
        std::unique_ptr<std::istream> stream;
        _failure = nullptr;
        StartRoutine(this, OpenInto(path, &stream, &_failure));
        EXPECT_TRUE(RunUntil([&] { return stream || _failure; }));
        return stream;
    }

    /// The last failure, which must be a `FileAccessException`.
    const FileAccessException& Failure() {
        try {
            // Throwing the stored exception again is the way to get at its type and content.
            if (_failure) std::rethrow_exception(_failure);
        } catch (const FileAccessException& failure) {
            // The reference handed out has to outlive this handler, so the exception is copied
            // into a member. The next call of Failure replaces it.
            _caught = failure;
            return *_caught;
        } catch (...) {
        }
        ADD_FAILURE() << "no file failure";
        _caught.emplace(Kind::InputOutput, "", "", nullptr);
        return *_caught;
    }

    static std::string InData(const std::string& name) {
        return core::ApplicationUtils::PersistentDirectory() + "/" + name;
    }

    bool Write(const std::string& path, std::string_view text) {
        bool done = false;
        _failure = nullptr;
        StartRoutine(this, WriteFrom(path, BytesOf(text), &done, &_failure));
        EXPECT_TRUE(RunUntil([&] { return done || _failure; }));
        return done;
    }

    // Set by the last Read, Open or Write; null when it succeeded.
    std::exception_ptr _failure;
    std::optional<FileAccessException> _caught;
};

TEST_F(FileUtilityTest, FailuresKeepTheirKindTheMissingFilesNameAndWhatTheSystemSaid) {
    // This one file serves as an obstacle: a path that goes on beneath it is neither a missing
    // file nor a missing folder, but a plain input or output error.
    core::File::WriteAllBytes(InData("file.dat"), AsBytes("bytes"));
    const std::string missingFile = InData("absent.dat");
    const std::string missingFolder = InData("absent/pack.dat");
    const std::string underAFile = InData("file.dat/pack.dat");
    struct Case {
        std::string path;
        Kind kind;
        std::string readMessage;
        std::string openMessage;
        std::string fileName;
    };
    // Only a missing file fills in the file name. The third case is worded differently for reading
    // and opening, and its message ends in text from the system, hence the comparison by
    // beginning.
    const Case cases[] = {
        {missingFile, Kind::FileNotFound, "[Assets Ctrl] File not found (System.IO): " + missingFile,
         "[Assets Ctrl] File not found (System.IO): " + missingFile, missingFile},
        {missingFolder, Kind::DirectoryNotFound, "[Assets Ctrl] Directory not found (System.IO): " + missingFolder,
         "[Assets Ctrl] Directory not found (System.IO): " + missingFolder, ""},
        {underAFile, Kind::InputOutput, "[Assets Ctrl] Reading error (System.IO): " + underAFile + " | ",
         "[Assets Ctrl] Open error (System.IO): " + underAFile + " | ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(Read(c.path));
        EXPECT_EQ(Failure().GetKind(), c.kind);
        EXPECT_THAT(Failure().what(), testing::StartsWith(c.readMessage));
        EXPECT_EQ(Failure().FileName(), c.fileName);
        // The system's own exception stays reachable inside the translated one.
        EXPECT_THROW(std::rethrow_exception(Failure().Inner()), core::FileException);

        // Open clears the stored failure first, so the checks below see its own failure and not
        // the one left by Read.
        EXPECT_FALSE(Open(c.path));
        EXPECT_EQ(Failure().GetKind(), c.kind);
        EXPECT_THAT(Failure().what(), testing::StartsWith(c.openMessage));
        EXPECT_EQ(Failure().FileName(), c.fileName);
        EXPECT_THROW(std::rethrow_exception(Failure().Inner()), core::FileException);
    }

    // Built directly, without touching a file: a shipped asset that cannot be fetched counts as a
    // missing file, with the server's answer kept in the message.
    const FileAccessException shipped = FileUtility::StreamingAssetMissing("jar:pack.dat", "HTTP/1.1 404 Not Found");
    EXPECT_STREQ(shipped.what(),
                 "[Assets Ctrl] Cannot read from StreamingAssets (UWR): jar:pack.dat | Error: HTTP/1.1 404 Not Found");
    EXPECT_EQ(shipped.GetKind(), Kind::FileNotFound);
    EXPECT_EQ(shipped.FileName(), "jar:pack.dat");

    EXPECT_TRUE(FileUtility::LocalFileExists(InData("file.dat")));
    FileUtility::Delete(InData("file.dat"));
    EXPECT_FALSE(FileUtility::LocalFileExists(InData("file.dat")));
    // Deleting a file that is already gone is no error.
    EXPECT_NO_THROW(FileUtility::Delete(InData("file.dat")));
}

TEST_F(FileUtilityTest, AWriteReplacesTheWholeFileAndPassesItsFailureOnAsItCame) {
    // The old text is longer than the new one, so a write that did not cut the file would leave a
    // tail behind.
    core::File::WriteAllBytes(InData("file.dat"), AsBytes("a longer old text"));
    EXPECT_TRUE(Write(InData("file.dat"), "new"));
    EXPECT_EQ(Read(InData("file.dat")), BytesOf("new"));

    // Under a file there can be no folder: the system's own failure, not one renamed as a read's.
    EXPECT_FALSE(Write(InData("file.dat/pack.dat"), "new"));
    // Throwing a null exception pointer again is undefined, so the test stops here if none was
    // stored.
    ASSERT_TRUE(_failure);
    EXPECT_THROW(std::rethrow_exception(_failure), core::FileException);
}

TEST_F(FileUtilityTest, BackslashesBecomeSlashesInTheNameButNeverInAFolderOfTheSystem) {
    core::Directory::Create(InData("levels"));
    core::File::WriteAllBytes(InData("levels/pack.dat"), AsBytes("inside"));
    // Beneath the game's own folder, "levels\pack.dat" finds the file stored as "levels/pack.dat".
    EXPECT_EQ(Read(InData("levels\\pack.dat")), BytesOf("inside"));

    // A folder outside the game's own, such as a data folder chosen by the player, keeps its name.
    const TemporaryFolder other;
    // Here the backslash is part of a folder's real name. Turning it into a slash would point to a
    // folder that does not exist.
    const std::string odd = (other.Path() / "back\\slash").string();
    core::Directory::Create(odd);
    core::File::WriteAllBytes(odd + "/pack.dat", AsBytes("outside"));
    EXPECT_EQ(FileUtility::RequestPath(odd + "/pack.dat"), odd + "/pack.dat");
    EXPECT_EQ(Read(odd + "/pack.dat"), BytesOf("outside"));

    const std::unique_ptr<std::istream> stream = Open(InData("levels\\pack.dat"));
    ASSERT_TRUE(stream);
    std::array<uint8_t, 16> buffer{};
    // Asks for 10 bytes from position 2 of the buffer. The file holds 6, so 6 is returned and they
    // fill positions 2 to 7; the end of the stream is no failure.
    EXPECT_EQ(FileUtility::ReadExact(*stream, buffer, 2, 10), 6u) << "fewer bytes than asked";
    EXPECT_EQ(std::string(buffer.begin() + 2, buffer.begin() + 8), "inside");
}

TEST_F(FileUtilityTest, ALocalAssetIsTakenFromWhereOlderVersionsKeptItOnlyWhenTheContentFolderLacksIt) {
    const std::string content = core::ApplicationUtils::GameResources() + "/arrowsdata.dat";
    const std::string legacy = InData("arrowsdata.dat");
    // With no file in either place the content folder is the answer, so a new copy is written
    // there.
    EXPECT_EQ(DataPathStorage::GetLocalAssetsPath("arrowsdata.dat"), content);
    core::File::WriteAllBytes(legacy, AsBytes("old"));
    // Now only the old place has the file, so its path is given. Once both have it, the content
    // folder wins again and the old copy is passed over.
    EXPECT_EQ(DataPathStorage::GetLocalAssetsPath("arrowsdata.dat"), legacy);
    core::Directory::Create(core::ApplicationUtils::GameResources());
    core::File::WriteAllBytes(content, AsBytes("new"));
    EXPECT_EQ(DataPathStorage::GetLocalAssetsPath("arrowsdata.dat"), content);
}

}  // namespace
}  // namespace veltrix::test
