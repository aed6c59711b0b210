/*
 * Takes packages through the steps a module would use: find one in the back end's list, build a
 * request from its url and crc, let the content provider download and check it, then open the
 * result. A bundle arrives through RequestContent as a loaded object kept in the fixture, while a
 * kvr package goes through Download, which returns the cached file's bytes for a parser. Requests
 * finish later, so each is followed by a RunUntil on the state its callback changes. The small
 * types ahead of the fixture give the package contents a C++ shape to be read into.
 */
#include "core/files/File.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/audio/AudioClip.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "localization/packs/AdditionalLocalizationProviderKvrBinary.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "platform/app/IQuilAppController.h"
#include "server/Backend.h"
#include "server/LiveOpsPackages.h"
#include "support/net/BackendFixture.h"
#include "themes/BundleThemesProvider.h"

// The sample module's packages, as the build packed them from assets/liveops/sample/, served by the back end and
// taken in by the game as a module would.
namespace veltrix {
namespace {

using server::LiveOpsPackage;
using testing::ElementsAre;
using testing::Field;

// One entry of the event's reward list. It carries a schema of its own so that the list setting in
// SampleEventSettings can be read element by element.
struct SampleReward {
    std::string kind;
    int amount = 0;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Kind", &SampleReward::kind), Setting("Amount", &SampleReward::amount)};
    }
};

// The keys in Schema are the names used in the package's data, so a field can be renamed freely
// but a key can't.
struct SampleEventSettings {
    static constexpr std::string_view kSettingsType = "SampleEventSettings";

    std::string title;
    int goal = 1;
    Color accent = Color::White();
    // The sample package leaves this setting out, and the bundle test expects 3, so changing the
    // default here breaks that test.
    int stages = 3;
    std::vector<SampleReward> rewards;

    static constexpr auto Schema() {
        return SettingsSchema{
            Setting("Title", &SampleEventSettings::title), Setting("Goal", &SampleEventSettings::goal),
            Setting("Accent", &SampleEventSettings::accent), Setting("Stages", &SampleEventSettings::stages),
            Setting("Rewards", &SampleEventSettings::rewards)};
    }
};

class SampleCard final : public Component {
public:
    std::string title;
    std::shared_ptr<Sprite> sprite;
};

// Turns a template into a live node: the node takes the template's name, and the component on it
// is what Load<SampleCard> hands back to the test. The sprite is held by shared pointer, so the
// card keeps it alive.
Node* BuildSampleCard(const BundleTemplate& source, Node* parent) {
    Node* node = Node::Create(source.Name(), parent);
    SampleCard* card = node->AddComponent<SampleCard>();
    card->title = source.GetText("title");
    card->sprite = source.GetSprite("sprite");
    return node;
}

/// A string pack read straight from the downloaded package.
class PackageStrings final : public localization::IAlpkvKvrDataProvider {
public:
    // Takes the package over, because each lookup parses these bytes again and they must last as
    // long as the string provider does.
    explicit PackageStrings(Bytes package) : _package(std::move(package)) {}

    // The message is written only when the lookup fails; on success the caller's text is left as
    // it was.
    std::optional<Bytes> TryGetKvrData(uint32_t hash, std::string& message) override {
        net::KvrFailMessage failure;
        std::optional<Bytes> bytes = net::OptimizedSingleResourceKvrPackageParser::TryGetBytes(_package, hash, failure);
        if (!bytes) message = failure.GetAsStringMessage();
        return bytes;
    }

private:
    Bytes _package;
};

class LiveOpsContentTest : public test::BackendFixture {
protected:
    LiveOpsContentTest() {
        // By the time this body runs the base fixture is built, so its network can be handed over.
        // The last argument is the same module name that Package lists by.
        provider.emplace(Service<platform::IQuilAppController>(), Network(), core::FileDataType::OpsContent, "sample");
    }

    LiveOpsPackage Package(const std::string& file) {
        for (LiveOpsPackage& package : server::LiveOpsPackages(Server().Content(), "sample")) {
            if (package.file == file) return package;
        }
        // ADD_FAILURE marks the test failed without stopping it, so the caller goes on with an
        // empty package and later failures may only follow from this one.
        ADD_FAILURE() << file << " is not published";
        return {};
    }

    // Fills a request from the listed package. Success moves the bundle into the fixture and
    // failure only counts, so a test can wait for either outcome. The list of retry delays is left
    // empty.
    net::KVCSContentRequest Request(const LiveOpsPackage& package) {
        std::vector<std::string> cdns;
        // Package urls start without a slash, as in "liveops/sample/sample_data.kvr", so each base
        // address gets one at its end.
        for (const std::string& cdn : server::Backend::Cdns()) cdns.push_back(cdn + "/");
        return {.contentPath = package.url,
                .onSuccess = {this, [this](BundlePtr loaded) { bundle = std::move(loaded); }},
                .onFailed = {this, [this] { ++failures; }},
                .crc = package.crc,
                .cdns = cdns,
                .retryDelays = {}};
    }

    /// The package's bytes, as the game cached them after checking them, which must be the size published.
    Bytes Download(const LiveOpsPackage& package) {
        bool cached = false;
        net::KVCSContentRequest request = Request(package);
        request.onCached = {this, [&cached](const std::string&) { cached = true; }};
        provider->CacheContent(std::move(request));
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void and this one returns bytes.
        EXPECT_TRUE(RunUntil([&] { return cached; })) << package.file;
        // Reads the file back from the cache folder, so what the tests parse is what was written
        // to disk.
        Bytes bytes = core::File::ReadAllBytes(provider->CacheController().GetContentAbsolutePath(package.url));
        EXPECT_EQ(bytes.size(), package.sizeBytes) << package.file;
        return bytes;
    }

    std::optional<net::KVCSContentProvider> provider;
    BundlePtr bundle;
    int failures = 0;
};

TEST_F(LiveOpsContentTest, TheBackEndListsWhatTheBuildPackedWithItsSizeAndCrc) {
    const std::vector<LiveOpsPackage> packages = server::LiveOpsPackages(Server().Content(), "sample");
    // ElementsAre checks order and count as well as names. The list comes sorted by file:
    // extra.bundle, published later, is expected first further down.
    EXPECT_THAT(packages, ElementsAre(Field(&LiveOpsPackage::file, "sample_data.kvr"),
                                      Field(&LiveOpsPackage::file, "sample_event.bundle"),
                                      Field(&LiveOpsPackage::file, "sample_strings.kvr")));
    for (const LiveOpsPackage& package : packages) {
        const std::optional<server::Content> served = Server().Content().Find(package.id);
        ASSERT_TRUE(served);
        EXPECT_EQ(package.crc, served->crc);
        EXPECT_EQ(package.sizeBytes, served->bytes.size());
        EXPECT_EQ(package.url, "liveops/sample/" + package.file);
    }

    // What a route publishes later is listed too, and what it withdraws is not.
    Server().Publish("liveops/sample/extra.bundle", "x");
    Server().Content().Withdraw("liveops/sample/sample_strings.kvr");
    EXPECT_THAT(
        server::LiveOpsPackages(Server().Content(), "sample"),
        ElementsAre(Field(&LiveOpsPackage::file, "extra.bundle"), Field(&LiveOpsPackage::file, "sample_data.kvr"),
                    Field(&LiveOpsPackage::file, "sample_event.bundle")));
    EXPECT_TRUE(server::LiveOpsPackages(Server().Content(), "nothing").empty());
}

TEST_F(LiveOpsContentTest, TheGameOpensTheBundleWithItsTypedSettingsThemeTemplateAndSound) {
    // The builder has to be known before the card is loaded below, since it is what creates the
    // SampleCard component for the template.
    BundleTemplate::RegisterBuilder("SampleEventCard", BuildSampleCard);
    provider->RequestContent(Request(Package("sample_event.bundle")));
    ASSERT_TRUE(RunUntil([&] { return bundle != nullptr; }));

    const auto settings = bundle->LoadFirstSettings<SampleEventSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->title, "sample_event_title");
    EXPECT_EQ(settings->goal, 12);
    EXPECT_EQ(settings->accent, *Color::Parse("#F2994A"));
    EXPECT_EQ(settings->stages, 3) << "left out, so it keeps its default";
    ASSERT_EQ(settings->rewards.size(), 2u);
    EXPECT_EQ(settings->rewards[1].kind, "hint");

    const auto themes = themes::BundleThemesProvider::LoadFirst(*bundle);
    ASSERT_TRUE(themes);
    // The theme is switched on one loaded provider, and the same title key must then give a
    // different colour: light text for dark, dark text for light.
    themes->SetTheme("dark");
    EXPECT_EQ(themes->GetColor("sample_event_title"), Color::Parse("#F4F1FA"));
    EXPECT_EQ(themes->GetState("sample_event_glows"), false);
    ASSERT_TRUE(themes->GetSpriteExtended("sample_event_badge"));
    themes->SetTheme("light");
    EXPECT_EQ(themes->GetColor("sample_event_title"), Color::Parse("#2E2A3B"));

    const SampleCard* card = bundle->Load<SampleCard>("card", nullptr);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title, "sample_event_title");
    EXPECT_TRUE(card->sprite);
    const AudioClipPtr chime = bundle->LoadSound("chime");
    ASSERT_TRUE(chime);
    EXPECT_GT(chime->Length(), 0.2f);
}

TEST_F(LiveOpsContentTest, BytesThatFailTheirCrcAreRefusedOnEveryCdn) {
    // Only the served bytes are damaged. The request's crc is taken straight from the server's
    // content, so it is still the right one and the mismatch comes from the download.
    Server().Break("/cdn/", test::Fault::Corrupt());
    provider->RequestContent(Request(Package("sample_event.bundle")));
    ASSERT_TRUE(RunUntil([&] { return failures > 0; }));
    EXPECT_FALSE(bundle);
    // A refused download must leave nothing in the cache, or a later request could be answered
    // with the bad bytes.
    EXPECT_FALSE(provider->ContentCached("liveops/sample/sample_event.bundle"));
}

TEST_F(LiveOpsContentTest, TheGameReadsLevelsDataAndStringsFromTheKvrPackages) {
    const Bytes data = Download(Package("sample_data.kvr"));
    net::KvrFailMessage failure;
    using Parser = net::OptimizedSingleResourceKvrPackageParser;
    // Levels are stored under the names "sample/1" to "sample/3". A level with arrows shows that
    // the text also converts, beyond merely being found.
    for (int number = 1; number <= 3; ++number) {
        const std::optional<std::string> text = Parser::TryGetString(data, fmt::format("sample/{}", number), failure);
        ASSERT_TRUE(text) << failure.GetAsStringMessage();
        EXPECT_FALSE(levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text).arrows.empty());
    }
    const std::optional<std::string> balance = Parser::TryGetString(data, "balance", failure);
    ASSERT_TRUE(balance);
    EXPECT_THAT(*balance, testing::HasSubstr("\"reward\": 80"));

    localization::AdditionalLocalizationProviderKvrBinary strings(
        {}, std::make_shared<PackageStrings>(Download(Package("sample_strings.kvr"))), "sample", "sample", "de", 0);
    ASSERT_TRUE(strings.IsInitialized());
    EXPECT_EQ(strings.TryGetValue("sample_event_title"), "Beispielevent");
    // Switches language on the same provider, so one downloaded package has to hold both. The
    // "{0}" stays in the text, as TryGetValue is given nothing to fill it with.
    strings.SetLanguageCode("ar");
    EXPECT_EQ(strings.TryGetValue("sample_event_goal"), "حل {0} مستويات");
}

}  // namespace
}  // namespace veltrix
