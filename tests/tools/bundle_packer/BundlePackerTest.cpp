/*
 * Packs small folders of source files and checks the result from both ends. The fixture writes
 * files under a "store" folder, the packer turns that folder into bytes, and the bundle opened
 * from them must give each asset back under its expected name and kind. Junk files must instead
 * make the packer throw.
 */
#include <fstream>

#include "bundle_packer/BundlePacker.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

class BundlePackerTest : public EngineTest {
protected:
    void Write(const std::string& name, std::string_view content) const {
        std::filesystem::create_directories((folder / name).parent_path());
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the packer reads it.
        std::ofstream(folder / name) << content;
    }

    std::filesystem::path folder = DataFolder() / "store";
};

TEST_F(BundlePackerTest, NamesAndKindsComeFromTheFiles) {
    Write("art/box.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    Write("art/box.sprite.json", R"({"pivot": [0, 1]})");
    Write("Mapper.json", R"({"$type": "ResourceMapper"})");
    Write("row.template.json", R"({"builder": "Row", "parameters": {"height": 64}})");
    Write("en.txt", "hello");
    Write("chime.sound.json", R"({"tones": [{"hz": 440, "length": 0.1}]})");
    Write(".hidden", "");

    const Bytes archive = bundle_packer::PackFolder(folder);
    const BundlePtr bundle = Bundle::Open(archive);
    EXPECT_EQ(bundle->Name(), "store");
    // Seven files give five names: the sprite's JSON joins its picture as "art/box", and the
    // hidden file is left out. Capitals sort before small letters.
    EXPECT_THAT(bundle->AssetNames(), testing::ElementsAre("Mapper", "art/box", "chime", "en", "row"));
    EXPECT_EQ(bundle->LoadSprite("art/box")->Pivot(), Vec2(0, 1));
    EXPECT_TRUE(bundle->FindSettingsOfType("ResourceMapper"));
    EXPECT_EQ(bundle->LoadTemplate("row")->GetNumber("height"), 64);
    EXPECT_EQ(bundle->LoadText("en"), "hello");
    ASSERT_TRUE(bundle->LoadSound("chime"));
    EXPECT_GT(bundle->LoadSound("chime")->Length(), 0.05f);
    // Packing an unchanged folder again must give the same bytes.
    EXPECT_EQ(bundle_packer::PackFolder(folder), archive);
}

TEST_F(BundlePackerTest, NamesTheFileThatIsBroken) {
    for (const std::string name : {"a.png", "a.wav", "a.ttf", "a.json", "a.template.json", "a.sound.json"}) {
        Write(name, "junk");
        EXPECT_THAT([&] { bundle_packer::PackFolder(folder); },
                    testing::ThrowsMessage<BundleError>(testing::HasSubstr(name)));
        // Each broken file has to be alone in the folder, or an earlier one could cause the next
        // error.
        std::filesystem::remove(folder / name);
    }
}

}  // namespace
}  // namespace veltrix::test
