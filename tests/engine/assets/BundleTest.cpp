/*
 * Takes bundles through a round trip: BundleWriter packs assets into archive bytes, and Bundle
 * opens them and hands the assets out by name. The tests tell two kinds of failure apart. An
 * unsound archive or manifest makes Bundle::Open throw BundleError, whereas an asset with broken
 * content leaves the bundle usable, loads as null and is reported in Problems. What was loaded
 * before an unload must go on working after it.
 */
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/ImageCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Problems.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using BundleTest = EngineTest;

constexpr std::string_view kSvg = R"(<svg width="30" height="20"><rect width="30" height="20"/></svg>)";

// The content parameter names another template of the same bundle, which is built as a child of
// this card. A card that names itself would recurse without end, so it relies on the engine to
// stop the nesting.
Node* BuildCard(const BundleTemplate& source, Node* parent) {
    Node* card = Node::Create(source.GetText("title", "untitled"), parent);
    if (const SpritePtr icon = source.GetSprite("icon")) card->SetSize(icon->Size());
    if (const auto content = source.Assets().LoadTemplate(source.GetText("content"))) content->Instantiate(card);
    return card;
}

TEST_F(BundleTest, GivesBackWhatWasWrittenAsFreshObjects) {
    const BundlePtr bundle = Bundle::LoadFromBytes(
        BundleWriter("event")
            .Add({.name = "cup", .kind = AssetKind::Sprite, .border = {1, 2, 3, 4}}, AsBytes(kSvg))
            .AddSound("cup", AudioClip("", 8000, 1, std::vector<int16_t>(4000)).ToWav())
            .AddSettings("colors", R"({"top":"#FF0000"})", "Theme")
            .AddData("empty", {})
            .Finish());
    ASSERT_TRUE(bundle);
    // The names keep the order in which they were added. "cup" stands there twice because a sprite
    // and a sound may share a name; each load method looks only among its own kind.
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("cup", "cup", "colors", "empty"));
    // 4000 samples in one channel at 8000 per second last half a second.
    EXPECT_EQ(bundle->LoadSound("cup")->Length(), 0.5f);
    EXPECT_EQ(bundle->LoadSettings(bundle->FindSettingsOfType("Theme")->name)->at("top"), "#FF0000");
    EXPECT_EQ(bundle->LoadText("empty"), "");
    EXPECT_FALSE(bundle->LoadFont("cup"));

    const SpritePtr sprite = bundle->LoadSprite("cup");
    EXPECT_NE(bundle->LoadSprite("cup"), sprite);
    // After this the bundle gives out nothing new, but the sprite loaded before still has its
    // border and its pixels.
    bundle->Unload();
    EXPECT_FALSE(bundle->LoadSprite("cup"));
    EXPECT_EQ(sprite->Border().top, 4);
    EXPECT_EQ(sprite->ReadPixels().width, 30);
}

TEST_F(BundleTest, TemplatesBuildFromParametersEvenAfterUnloading) {
    BundleTemplate::RegisterBuilder("Card", BuildCard);
    const BundlePtr bundle = Bundle::Open(BundleWriter()
                                              .AddSprite("cup", AsBytes(kSvg))
                                              .AddTemplate("card", "Card", R"({"title":7,"icon":"cup"})")
                                              .Finish());
    // Has to be loaded before the unload; the template then still reaches the "cup" sprite, whose
    // 30 by 20 size the card takes on.
    const BundleTemplatePtr card = bundle->LoadTemplate("card");
    bundle->Unload();
    Node* parent = Node::Create("Parent");
    // The title parameter is the number 7, not a text, so GetText falls back to "untitled".
    EXPECT_EQ(card->Instantiate(parent)->Path(), "Parent/untitled");
    EXPECT_EQ(parent->Child(0)->Size(), Vec2(30, 20));
    // The card has no AudioSource, so the result is null and the tree built for it must not stay,
    // which keeps the child count at 1.
    EXPECT_FALSE(card->Instantiate<AudioSource>(parent));
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(BundleTest, BrokenAssetsGiveNothingAndAreReported) {
    BundleTemplate::RegisterBuilder("Card", BuildCard);
    const ByteView junk = AsBytes("junk");
    // Besides junk bytes, "d" nests 100000 arrays, which must be refused without exhausting the
    // stack, "e" names a builder that is not registered, and "f" is a card whose content is
    // itself.
    const BundlePtr bundle = Bundle::Open(BundleWriter()
                                              .AddSprite("a", junk)
                                              .AddSound("b", junk)
                                              .AddFont("c", junk)
                                              .AddSettings("d", std::string(100000, '['))
                                              .AddTemplate("e", "Unheard")
                                              .AddTemplate("f", "Card", R"({"content":"f"})")
                                              .Finish());
    EXPECT_FALSE(bundle->LoadSprite("a"));
    EXPECT_FALSE(bundle->LoadSound("b"));
    EXPECT_FALSE(bundle->LoadFont("c"));
    EXPECT_FALSE(bundle->LoadSettings("d"));
    // The template itself loads; the unknown builder matters only when it is instantiated.
    EXPECT_FALSE(bundle->LoadTemplate("e")->Instantiate());
    bundle->LoadTemplate("f")->Instantiate();
    // One report for each of the six assets. The self-containing card adds just one, although it
    // was nested many levels deep when it was stopped.
    EXPECT_EQ(Problems::All().size(), 6u);
    EXPECT_THAT(Problems::All().back(), HasSubstr("nested too deeply"));
    Problems::Clear();
}

/// A download can be cut short and still come with the right checksum: whatever replaces a shipped asset must be
/// whole, or the shipped one stays.
TEST_F(BundleTest, AssetsCutShortAreRefusedAndReported) {
    // fonts-noto-core, which the project installs, brings it.
    std::ifstream file("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", std::ios::binary);
    // The empty braces stand for the end-of-stream iterator. A file that cannot be opened gives no
    // bytes, which the size check below catches.
    const Bytes font{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(font.size(), 10000u);
    const Bytes wav = AudioClip("", 8000, 1, std::vector<int16_t>(4000, 100)).ToWav();
    const Bytes png = EncodePng(Bitmap(64, 64, {10, 20, 30, 255}));
    const std::string svg(kSvg);
    // Keeps about two thirds, dividing first: 100 bytes give 33 * 2 = 66. The start stays intact,
    // so a check of the header alone would not notice the loss.
    const auto cut = [](ByteView whole) { return Bytes(whole.begin(), whole.begin() + whole.size() / 3 * 2); };
    const Bytes shortFont = Bytes(font.begin(), font.begin() + font.size() / 3);
    // The cut bytes are what gets packed, so the archive is sound and only decoding the asset can
    // find that its end is gone.
    const BundlePtr bundle = Bundle::Open(BundleWriter("fonts")
                                              .AddFont("font", font)
                                              .AddFont("font cut", shortFont)
                                              .AddSound("sound", wav)
                                              .AddSound("sound cut", cut(wav))
                                              .AddSprite("png", png)
                                              .AddSprite("png cut", cut(png))
                                              .AddSprite("svg", AsBytes(svg))
                                              .AddSprite("svg cut", cut(AsBytes(svg)))
                                              .Finish());
    EXPECT_TRUE(bundle->LoadFont("font"));
    EXPECT_TRUE(bundle->LoadSound("sound"));
    EXPECT_TRUE(bundle->LoadSprite("png"));
    EXPECT_TRUE(bundle->LoadSprite("svg"));
    EXPECT_FALSE(bundle->LoadFont("font cut"));
    EXPECT_FALSE(bundle->LoadSound("sound cut"));
    EXPECT_FALSE(bundle->LoadSprite("png cut"));
    EXPECT_FALSE(bundle->LoadSprite("svg cut"));
    // The order follows the failed loads above, and the four whole assets add nothing.
    EXPECT_THAT(Problems::All(),
                ElementsAre("Broken asset font cut in bundle fonts", "Broken asset sound cut in bundle fonts",
                            "Broken asset png cut in bundle fonts", "Broken asset svg cut in bundle fonts"));
    Problems::Clear();
}

TEST_F(BundleTest, RefusesUnsoundManifests) {
    const auto listing = [](const std::string& assets) { return R"({"format":1,"assets":[)" + assets + "]}"; };
    const std::string data = R"({"name":"a","kind":"data","file":"f"})";
    // Each pair holds a manifest and a part of the message it must cause. The path that climbs out
    // of the archive is looked up as an entry name, so it is simply missing.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "Malformed"},
        {"[]", "format"},
        {R"({"format":2,"assets":[]})", "format"},
        {listing("7"), "kind"},
        {listing(R"({"name":"a","kind":"script","file":"f"})"), "Unknown asset kind"},
        {listing(R"({"name":"a","kind":"data","file":"../../etc/passwd"})"), "is missing"},
        {listing(R"({"name":"a","kind":"template","file":"f"})"), "type"},
        {listing(R"({"name":"a","kind":"sprite","file":"f","pixelsPerUnit":0})"), "out of range"},
        {listing(R"({"name":"a","kind":"sprite","file":"f","pivot":[1e30,0]})"), "out of range"},
        {listing(data + "," + data), "Two assets"},
    };
    for (const auto& [manifest, reason] : cases) {
        // The archive does contain "f", so manifests that refer to it fail for the reason given
        // and not for want of the file.
        const Bytes archive = WriteZip({{"manifest.json", ToBytes(manifest)}, {"f", {1}}});
        EXPECT_THAT([&] { Bundle::Open(archive); }, ThrowsMessage<BundleError>(HasSubstr(reason))) << manifest;
    }
    // One byte over the limit is refused when writing already, before such an archive can exist.
    EXPECT_THAT([] { BundleWriter().AddData("bomb", Bytes(Bundle::kMaxFileSize + 1)).Finish(); },
                ThrowsMessage<BundleError>(HasSubstr("too large")));
    // LoadFromFile gives null for a folder or an absent path, where Open would throw.
    EXPECT_FALSE(Bundle::LoadFromFile(DataFolder()));
    EXPECT_FALSE(Bundle::LoadFromFile(DataFolder() / "absent"));
}

TEST_F(BundleTest, ADamagedArchiveIsRefusedOrStillReadsTrue) {
    const std::string text(300, 'x');
    const Bytes archive = BundleWriter().AddData("a", AsBytes(text)).Finish();
    // Every position is tried in two ways: with two bits of that byte flipped, and with the
    // archive cut off just before it, which starts from an empty archive at 0.
    for (size_t i = 0; i < archive.size(); ++i) {
        Bytes damaged = archive;
        damaged[i] ^= 0x14;
        for (const ByteView bytes : {ByteView(damaged), ByteView(archive).first(i)}) {
            try {
                // Some bytes of an archive do not affect its content, so damage may go unnoticed,
                // but then the text must be exact. Wrong or missing text fails the test, as does
                // an exception other than BundleError.
                EXPECT_EQ(Bundle::Open(bytes)->LoadText("a"), text) << i;
            } catch (const BundleError&) {
                continue;
            }
        }
    }
}

}  // namespace
}  // namespace veltrix::test
