#include <filesystem>
#include <functional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
#include "engine/base/FileAccess.h"
#include "support/core/FileFault.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

using namespace std::string_view_literals;
using test::FileFault;
using testing::ElementsAre;

class FilesTest : public test::EngineTest {
protected:
    std::string At(std::string_view name) const { return Path::Combine(DataFolder().string(), name); }
};

TEST(SafePathTest, OnlyNamesStrictlyInsideTheFolderPass) {
    for (const auto name : {"a"sv, "a/b.txt"sv, "..a"sv, "a../b"sv, "./a"sv, "a//b"sv}) {
        EXPECT_TRUE(SafePath::IsSafeRelative(name)) << name;
    }
    for (const auto name : {""sv, "."sv, "./"sv, ".."sv, "../a"sv, "a/.."sv, "a/../b"sv, "/etc/passwd"sv, "\\a"sv,
                            "a\\..\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(SafePath::TryCombine("root", name)) << name;
    }
    EXPECT_EQ(SafePath::Combine("root/", "a/b"), "root/a/b");
    EXPECT_THROW(SafePath::Combine("root", "../a"), UnsafePathException);
    EXPECT_FALSE(SafePath::IsSafeName("a/b"));
}

TEST_F(FilesTest, AnAtomicWriteBrokenAtAnyStepLeavesTheOldFile) {
    const std::string path = At("record");
    for (const auto kind : {FileFault::Kind::Fail, FileFault::Kind::Cut}) {
        for (const int at : {1, 2}) {
            File::WriteAllText(path, "old");
            {
                const FileFault fault({.at = at, .kind = kind});
                EXPECT_THROW(File::WriteTextAtomically(path, "new content"), FileException);
            }
            EXPECT_EQ(File::ReadAllText(path), "old");
            EXPECT_EQ(File::Exists(path + ".tmp"), kind == FileFault::Kind::Cut);
        }
    }
    File::WriteTextAtomically(path, "new");
    EXPECT_EQ(File::ReadAllText(path), "new");
    EXPECT_FALSE(File::Exists(path + ".tmp"));
}

TEST_F(FilesTest, ABrokenPlainWriteLeavesAPartAndTellsWhy) {
    const FileFault fault({.operation = FileOperation::Write, .errorCode = ENOSPC});
    try {
        File::WriteAllText(At("record"), "abcd");
        ADD_FAILURE();
    } catch (const FileException& error) {
        EXPECT_TRUE(error.IsDiskFull());
    }
    EXPECT_EQ(File::ReadAllText(At("record")), "ab");
}

// Anyone who can write to the folder, or to an archive of it, may put a link, a second name of a file elsewhere, a
// pipe or a device at a name that the game writes or reads.
TEST_F(FilesTest, NoWriteLeavesTheFolderAndReadsTakeOnlyRegularFiles) {
    const test::TemporaryFolder outside;
    const std::string precious = (outside.Path() / "precious").string();
    const auto plantLink = [](const std::string& target, const std::string& at) {
        ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0);
    };
    File::WriteAllText(precious, "precious");
    const DateTime preciousTime = File::GetLastWriteTimeUtc(precious);

    // A staging name is made anew: the link at it goes, and the copy that is moved into place is no link.
    plantLink(precious, At("record.tmp"));
    File::WriteTextAtomically(At("record"), "new");
    EXPECT_EQ(File::ReadAllText(At("record")), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(At("record")));
    plantLink(precious, At("staged"));
    File::WriteNewFile(At("staged"), AsBytes("staged"));
    EXPECT_FALSE(std::filesystem::is_symlink(At("staged")));

    // A file written in place is refused when its name is a link or a second name, before anything changes.
    plantLink(precious, At("linked"));
    ASSERT_EQ(::link(precious.c_str(), At("second").c_str()), 0);
    for (const std::string& path : {At("linked"), At("second")}) {
        EXPECT_THROW(File::WriteAllText(path, "x"), FileException) << path;
        EXPECT_THROW(File::AppendBytes(path, AsBytes("x")), FileException) << path;
    }
    File::SetLastWriteTimeUtc(At("linked"), DateTime::UtcNow() + TimeSpan::FromDays(3));
    EXPECT_EQ(File::ReadAllText(precious), "precious");
    EXPECT_EQ(File::GetLastWriteTimeUtc(precious), preciousTime);

    // A pipe would hold the reader or the writer for ever, and a device would feed the reader until the memory ends.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    plantLink("/dev/zero", At("zero"));
    for (const std::string& path : {At("pipe"), At("zero")}) {
        EXPECT_THROW(File::ReadAllBytes(path), FileException) << path;
        EXPECT_THROW(File::WriteAllText(path, "x"), FileException) << path;
    }
}

// A link put in place of a folder inside the data folder would carry a write out of it, whatever the file's own name.
TEST_F(FilesTest, NoWriteGoesThroughALinkInPlaceOfAFolder) {
    const test::TemporaryFolder outside;
    const std::string precious = (outside.Path() / "record").string();
    File::WriteAllText(precious, "precious");
    Directory::Create((outside.Path() / "inner").string());
    const DateTime preciousTime = File::GetLastWriteTimeUtc(precious);
    Directory::Create(At("save"));
    File::WriteAllText(At("save/kept"), "kept");
    for (const char* link : {"linked", "save/linked"}) {
        std::filesystem::create_directory_symlink(outside.Path(), At(link));
    }

    const std::pair<const char*, std::function<void(const std::string&)>> writes[] = {
        {"in place", [](const std::string& path) { File::WriteAllText(path + "/record", "x"); }},
        {"appended", [](const std::string& path) { File::AppendBytes(path + "/record", AsBytes("x")); }},
        {"made anew", [](const std::string& path) { File::WriteNewFile(path + "/record", AsBytes("x")); }},
        {"atomic", [](const std::string& path) { File::WriteTextAtomically(path + "/record", "x"); }},
        {"stamped", [](const std::string& path) { File::SetLastWriteTimeUtc(path + "/record", DateTime::UtcNow()); }},
        {"deleted", [](const std::string& path) { File::Delete(path + "/record"); }},
        {"moved away", [&](const std::string& path) { File::Move(path + "/record", At("save/taken")); }},
        {"moved over", [&](const std::string& path) { File::Move(At("save/kept"), path + "/record"); }},
        {"folder made", [](const std::string& path) { Directory::Create(path + "/new/deeper"); }},
        {"folder deleted", [](const std::string& path) { Directory::Delete(path + "/inner"); }},
    };
    for (const char* link : {"linked", "save/linked"}) {
        for (const auto& [name, write] : writes) {
            EXPECT_THROW(write(At(link)), FileException) << link << ": " << name;
        }
    }
    EXPECT_EQ(File::ReadAllText(precious), "precious");
    EXPECT_EQ(File::GetLastWriteTimeUtc(precious), preciousTime);
    EXPECT_THAT(Directory::GetDirectories(outside.Path().string()), ElementsAre((outside.Path() / "inner").string()));
    EXPECT_EQ(File::ReadAllText(At("save/kept")), "kept");

    // The link itself is the game's to remove, and the folders of a path outside the data folder are the player's.
    EXPECT_NO_THROW(File::Delete(At("linked")));
    EXPECT_NO_THROW(File::WriteAllText((outside.Path() / "inner/beside").string(), "x"));
    EXPECT_TRUE(File::Exists(precious));
}

// A removal or a change of mode reaches only what lies in the data folder: a link, at the name, in place of a folder
// above it or inside the folder removed, is taken as a link, and a second name as the file elsewhere that it is.
TEST_F(FilesTest, RemovalsAndModesStopAtLinksAndSecondNames) {
    namespace fs = std::filesystem;
    const test::TemporaryFolder outside;
    const std::string precious = (outside.Path() / "inner/precious").string();
    Directory::Create((outside.Path() / "inner").string());
    File::WriteAllText(precious, "precious");
    ::chmod(precious.c_str(), 0644);
    Directory::Create(At("save/tree/deeper"));
    File::WriteAllText(At("save/tree/deeper/kept"), "kept");
    fs::create_directory_symlink(outside.Path(), At("linked"));
    fs::create_directory_symlink(outside.Path() / "inner", At("save/tree/deeper/linked"));
    fs::create_symlink(precious, At("save/tree/file"));
    ASSERT_EQ(::link(precious.c_str(), At("save/second").c_str()), 0);

    for (const std::string& path : {At("linked/inner/precious"), At("save/tree/file"), At("save/second")}) {
        EXPECT_NE(FileAccess::SetMode(path, 0600), 0) << path;
    }
    EXPECT_NE(FileAccess::RemoveAll(At("linked/inner")), 0);
    Directory::Delete(At("save/tree"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("save/tree"))));
    EXPECT_EQ(File::ReadAllText(precious), "precious");
    EXPECT_EQ(fs::status(precious).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    // What is the game's own takes the mode, and a name with nothing at it is no failure to remove.
    File::WriteAllText(At("save/own"), "own");
    EXPECT_EQ(FileAccess::SetMode(At("save/own"), 0600), 0);
    EXPECT_EQ(fs::status(At("save/own")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileAccess::RemoveAll(At("save/missing/below")), 0);
}

TEST_F(FilesTest, ListingsAreSortedAndWritesFollowTheGamesClock) {
    Directory::Create(At("top/inner"));
    for (const char* name : {"top/b", "top/inner/c", "top/a"}) File::WriteAllText(At(name), name);
    EXPECT_THAT(Directory::GetFiles(At("top")), ElementsAre(At("top/a"), At("top/b")));
    EXPECT_THAT(Directory::GetFiles(At("top"), SearchOption::AllDirectories),
                ElementsAre(At("top/a"), At("top/b"), At("top/inner/c")));
    EXPECT_THAT(Directory::GetDirectories(At("top")), ElementsAre(At("top/inner")));
    EXPECT_EQ(File::GetLastWriteTimeUtc(At("top/a")), DateTime::UtcNow());

    Directory::Delete(At("top"));
    EXPECT_NO_THROW(Directory::Delete(At("top/inner")));
    EXPECT_NO_THROW(File::Delete(At("top/a")));
    EXPECT_THROW(File::ReadAllBytes(At("top/a")), FileException);
    EXPECT_THROW(Directory::GetFiles(At("top")), FileException);
}

TEST_F(FilesTest, ContentLiesBesideTheSavesAndStaysWhereItWasFirstUsed) {
    EXPECT_EQ(ApplicationUtils::OpsSaveDirectory(), At("files/save/ops"));
    EXPECT_EQ(ApplicationUtils::GameResources(), At("TolvaneData/resources/game"));
    ApplicationUtils::SetDataFolderName("Other");
    EXPECT_EQ(ApplicationUtils::GameResources(), At("TolvaneData/resources/game"));
    EXPECT_EQ(ApplicationUtils::OpsResources(), At("Other/resources/ops"));
    RestartEngine();
    EXPECT_EQ(ApplicationUtils::OpsResources(), At("TolvaneData/resources/ops"));

    File::WriteAllText(At("file"), "");
    std::string error;
    EXPECT_FALSE(ApplicationUtils::CreateDirectory(At("file/below"), &error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace veltrix::core
