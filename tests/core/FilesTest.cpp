#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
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

TEST_F(FilesTest, ListingsAreSortedAndWritesFollowTheGamesClock) {
    Directory::Create(At("top/inner"));
    for (const char* name : {"top/b", "top/inner/c", "top/a"}) File::WriteAllText(At(name), name);
    EXPECT_THAT(Directory::GetFiles(At("top")), ElementsAre(At("top/a"), At("top/b")));
    EXPECT_THAT(Directory::GetFiles(At("top"), SearchOption::AllDirectories),
                ElementsAre(At("top/a"), At("top/b"), At("top/inner/c")));
    EXPECT_THAT(Directory::GetDirectories(At("top")), ElementsAre(At("top/inner")));
    EXPECT_EQ(File::GetLastWriteTimeUtc(At("top/a")), DateTime::UtcNow());

    Directory::Delete(At("top"));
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
