/*
 * Packs a small data folder into a .kvr package and reads it back with the game's own parser, then
 * checks the packer's failure messages and its path helpers. The two packer tests share a fixture
 * that builds a fresh folder tree for each test, so one test can add a clashing file without
 * touching the other.
 */
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "kvrpacker/DataUtils.h"
#include "kvrpacker/KVRDataPacker.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KVRPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::kvrpacker {
namespace {

using core::File;

class KVRDataPackerTest : public testing::Test {
protected:
    KVRDataPackerTest() {
        core::Directory::Create(data / "hard");
        File::WriteAllText(data / "1.bytes", "one");
        File::WriteAllText(data / ".hidden", "");
        File::WriteAllText(data / "hard/2.json", "two");
    }

    // The paths below are built from this folder, so it must be declared before them.
    const test::TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "my pack";
    const std::filesystem::path output = folder.Path() / "out";
    // The folder of the running test program, which the packer takes as the place of its tool.
    const std::filesystem::path tools = std::filesystem::read_symlink("/proc/self/exe").parent_path();
};

TEST_F(KVRDataPackerTest, AFolderSurvivesPackingAndUnpacking) {
    // The second run finds the first one's description in the folder.
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(KVRDataPacker().PackData(tools, data, output).success);

    net::KVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(output / "my pack.kvr"));
    // A resource is asked for by its path without the extension, while unpacking below restores
    // the full file name.
    EXPECT_EQ(parser.TryGetResourceString("hard/2"), "two");
    EXPECT_EQ(parser.CategoryCount(net::HashValue::Hash("")), 2) << "the hidden file is counted but not packed";
    EXPECT_EQ(parser.FindContent()->resources.size(), 3u);
    ASSERT_TRUE(parser.UnpackByContentFile(output / "unpacked"));
    EXPECT_EQ(File::ReadAllText(output / "unpacked/1.bytes"), "one");
}

TEST_F(KVRDataPackerTest, EachFailureHasItsMessage) {
    const KVRDataPacker packer;
    EXPECT_EQ(packer.PackData(tools, "", output).message, "Wrong KvrData Directory");
    EXPECT_EQ(packer.PackData("", data, output).message, "Wrong KvrPacker Directory");
    // The data folder exists but holds no packer, which is a different failure from an empty path.
    EXPECT_EQ(packer.PackData(data, data, output).message, "Can't Find KvrPacker");
    EXPECT_EQ(packer.PackData(tools, data, "").message, "Output directory was not selected");

    // "1.bytes" and "1.txt" both shorten to the key "1", so their hashes clash.
    File::WriteAllText(data / "1.txt", "the same name");
    EXPECT_EQ(packer.PackData(tools, data, output).message, "the hash of '1' is taken\n");
}

TEST(DataUtilsTest, TakesPathsApart) {
    EXPECT_EQ(DataUtils::GetDirectoryName("/data/levels/"), "levels");
    EXPECT_EQ(DataUtils::ToAssetsPath("/home/game/Assets/a/Assets/b"), "Assets/a/Assets/b");
    EXPECT_EQ(DataUtils::SeparatePath("a/b/c.txt"), (std::pair<std::string, std::string>("a/b", "c.txt")));
    // A path without a slash gives an empty name, not the whole text.
    EXPECT_EQ(DataUtils::FileName("a"), "");
}

}  // namespace
}  // namespace veltrix::kvrpacker
