/*
 * Packs a private copy of the sample module and checks what comes out: unchanged sources give the
 * same three packages byte for byte, the packed levels can be won, and a damaged source stops the
 * pack with an error naming the place. The fixture copies the module into the test's data folder,
 * the tests rewrite files there, and each pack reads what the folder holds at that moment. The
 * levels folder is passed straight from the shared assets, so edits belong in the copy alone.
 */
#include <fstream>

#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;

using liveops_packer::PackedPackage;
using liveops_packer::PackModule;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";

/// A copy of the sample module, to break.
class LiveOpsPackerTest : public EngineTest {
protected:
    // The member module is initialised before this body runs, although it is declared further
    // down, so the copy has its target path.
    LiveOpsPackerTest() { fs::copy(kAssets / "liveops/sample", module, fs::copy_options::recursive); }

    // The temporary stream closes at the end of the statement, so the new content is on disk
    // before a following Pack reads it.
    void Write(const std::string& name, std::string_view content) const { std::ofstream(module / name) << content; }

    // Changes the first occurrence only. The whole text is read before Write truncates the same
    // file. If the pattern is absent, the assertion leaves this helper before writing, but the
    // calling test runs on.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const {
        std::ifstream file(module / name);
        std::string text{std::istreambuf_iterator<char>(file), {}};
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(name, text.replace(at, from.size(), to));
    }

    std::vector<PackedPackage> Pack() const { return PackModule(module, kAssets / "levels"); }

    const fs::path module = DataFolder() / "sample";
};

TEST_F(LiveOpsPackerTest, TheSameSourcesGiveTheSameBytesAndEveryLevelIsProved) {
    const std::vector<PackedPackage> packages = Pack();
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_EQ(packages[0].file, "sample_event.bundle");
    EXPECT_EQ(packages[1].file, "sample_data.kvr");
    EXPECT_EQ(packages[2].file, "sample_strings.kvr");
    const std::vector<PackedPackage> again = Pack();
    // Comparing inside EXPECT_TRUE keeps a failure down to the file name, where EXPECT_EQ would
    // print both byte arrays.
    for (size_t i = 0; i < packages.size(); ++i) EXPECT_TRUE(packages[i].bytes == again[i].bytes) << packages[i].file;

    for (int number = 1; number <= 3; ++number) {
        net::KvrFailMessage failure;
        // Index 1 is the data package only because the file order was asserted above.
        const std::optional<std::string> text = net::OptimizedSingleResourceKvrPackageParser::TryGetString(
            packages[1].bytes, fmt::format("sample/{}", number), failure);
        ASSERT_TRUE(text) << failure.GetAsStringMessage();
        const levels::LevelData level = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
        EXPECT_TRUE(level_generator::Playthrough(level).isWon) << number;
        EXPECT_TRUE(level_generator::ProveNoDeadEnd(level)) << number;
    }
}

TEST_F(LiveOpsPackerTest, AnUnsoundSourceFailsNamingItsFileAndPlace) {
    struct Case {
        std::string file, from, to, problem;
    };
    const std::vector<Case> cases = {
        {"event/Themes.json", R"("sample_event_glows": true)", R"("sample_event_glows": "yes")",
         "Themes.json: ThemesProvider.themes[0].Theme.states.sample_event_glows must be true or false"},
        {"event/Themes.json", R"("colors")", R"("colours")", "colours"},
        {"event/chime.sound.json", R"("peak": 0.3)", R"("peak": 3)", "chime.sound.json"},
        {"strings.json", R"(, "حدث تجريبي")", "", "strings.json"},
        {"levels.json", R"("Easy Medium")", R"("Easy Nightmare")", "levels.json"},
        {"packages.json", R"("kind": "kvr")", R"("kind": "zip")", "sample_data: the kind must be"},
        {"packages.json", R"("tables")", R"("table")", "table"},
        {"packages.json", R"("folder": "data")", R"("folder": "../sample/data")", "not a path inside"},
        {"packages.json", R"("name": "sample_strings")", R"("name": "sample_data")", "two packages are named"},
    };
    // Faults must not add up: each one is made in a sound module and undone before the next. The
    // saved copy has to be removed as well, because copy_file without an overwrite option throws
    // when its target exists.
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.problem);
        const fs::path saved = DataFolder() / "saved";
        fs::copy_file(module / fault.file, saved);
        Replace(fault.file, fault.from, fault.to);
        EXPECT_THAT([&] { Pack(); }, testing::Throws<std::exception>(
                                         testing::Property(&std::exception::what, testing::HasSubstr(fault.problem))));
        fs::copy_file(saved, module / fault.file, fs::copy_options::overwrite_existing);
        fs::remove(saved);
    }
    // Packing once more shows that the restored files are sound again.
    EXPECT_EQ(Pack().size(), 3u);
}

TEST_F(LiveOpsPackerTest, TypedSettingsInAKvrPackageAreCheckedAndUnknownTypesPass) {
    Write("data/Themes.json", R"({"$type": "ThemesProvider", "themes": [{"Key": 4}]})");
    EXPECT_THAT([&] { Pack(); }, testing::Throws<std::exception>(
                                     testing::Property(&std::exception::what, testing::HasSubstr("data/Themes.json"))));
    // Overwrites the faulty file, so the unknown type is the one thing that differs from the
    // sample.
    Write("data/Themes.json", R"({"$type": "NoSuchSettings", "anything": [1]})");
    EXPECT_EQ(Pack().size(), 3u);
}

}  // namespace
}  // namespace veltrix::test
