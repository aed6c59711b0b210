/*
 * Checks how JSON settings in a bundle become C++ structs. A struct that can be loaded by itself
 * names its type in kSettingsType, and Schema ties JSON keys to members. The tests read such
 * structs from bundles built in memory, or straight through SettingsTypes. A bundle answers a
 * wrong value with null and an entry in Problems, while SettingsTypes::Parse throws BundleError.
 * The remaining tests cover components found through templates, what outlives unloading, and
 * opening off the main thread.
 */
#include <map>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Problems.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Settings may give an enumerator by name or by number; a text that names none, such as
// "Sideways", is refused.
enum class PopupType { None, Default, Gradient };

// Has no kSettingsType because it is read only as an element of EventBundleData::banners. Its
// defaults hold there too: an element without BannerPath gets "banner".
struct BannerEntry {
    std::string bannerType;
    std::string bannerPath = "banner";

    static constexpr auto Schema() {
        return SettingsSchema{Setting("BannerType", &BannerEntry::bannerType),
                              Setting("BannerPath", &BannerEntry::bannerPath)};
    }
};

// A key absent from the JSON leaves its member at the value given here, so "{}" yields stages 3
// and scenePath "scene". The tests compare with these defaults, so changing one means changing the
// expectations as well.
struct EventBundleData {
    static constexpr std::string_view kSettingsType = "EventBundleData";

    std::string scenePath = "scene";
    bool useCustomActionSheet = true;
    // The member's own type sets the range, here 0 to 255: 300 and -1 are refused, where a plain
    // conversion would turn 300 into 44.
    uint8_t stages = 3;
    float speed = 1.5f;
    Color textColor{1, 1, 1, 0.8f};
    Vec2 offset{4, 8};
    PopupType popup = PopupType::Default;
    std::optional<int> limit;
    std::vector<BannerEntry> banners;
    std::map<std::string, int> prices;

    // A member left out of this list would keep its default whatever the file says, since loading
    // passes over unknown keys without a report.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("ScenePath", &EventBundleData::scenePath),
                              Setting("UseCustomActionSheet", &EventBundleData::useCustomActionSheet),
                              Setting("Stages", &EventBundleData::stages),
                              Setting("Speed", &EventBundleData::speed),
                              Setting("TextColor", &EventBundleData::textColor),
                              Setting("Offset", &EventBundleData::offset),
                              Setting("Popup", &EventBundleData::popup),
                              Setting("Limit", &EventBundleData::limit),
                              Setting("Banners", &EventBundleData::banners),
                              Setting("Prices", &EventBundleData::prices)};
    }
};

struct OtherData {
    static constexpr std::string_view kSettingsType = "OtherData";
    int value = 0;
    static constexpr auto Schema() { return SettingsSchema{Setting("Value", &OtherData::value)}; }
};

// Claims the type name of OtherData for a different struct, which the registry must refuse.
struct Impostor {
    static constexpr std::string_view kSettingsType = "OtherData";
    static constexpr auto Schema() { return SettingsSchema{}; }
};

class Badge final : public Component {};

// The flag comes from the template's own parameters, so "with" gets a Badge and "without" becomes
// a bare node. The node takes the template's name, which gives paths such as "Parent/with".
Node* BuildBadge(const BundleTemplate& source, Node* parent) {
    Node* node = Node::Create(source.Name(), parent);
    if (source.GetFlag("badge")) node->AddComponent<Badge>();
    return node;
}

class BundleSettingsTest : public EngineTest {
protected:
    // Each call builds and opens a separate bundle, so unloading one leaves the others alone. The
    // order counts: "empty" comes before "full" and is therefore the first EventBundleData in the
    // manifest.
    static BundlePtr Event() {
        return Bundle::Open(BundleWriter("event")
                                .AddSettings("empty", "{}", "EventBundleData")
                                .AddSettings("full", kFull, "EventBundleData")
                                .AddSettings("untyped", R"({"Stages": 9})")
                                .AddSettings("other", R"({"Value": 1})", "OtherData")
                                .AddSettings("broken", R"({"Stages": 300})", "EventBundleData")
                                .AddTemplate("with", "Badge", R"({"badge": true})")
                                .AddTemplate("without", "Badge")
                                .Finish());
    }

    // Gives each schema key a value that differs from its default, except Limit, where null means
    // the same empty optional. AddedLater is in no schema and must not stop the load.
    static constexpr std::string_view kFull = R"({
        "ScenePath": "event/scene", "UseCustomActionSheet": false, "Stages": 12, "Speed": 2,
        "TextColor": "#FF000080", "Offset": [1, 2], "Popup": "Gradient", "Limit": null,
        "Banners": [{"BannerType": "wide"}, {"BannerType": "tall", "BannerPath": "tall_banner"}],
        "Prices": {"hint": 5}, "AddedLater": {"x": 1}})";
};

TEST_F(BundleSettingsTest, SettingsFillTheirStructOverItsDefaultsAsAFreshObjectEachTime) {
    BundleTemplate::RegisterBuilder("Badge", BuildBadge);
    const BundlePtr bundle = Event();

    const auto empty = bundle->LoadSettings<EventBundleData>("empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->scenePath, "scene");
    EXPECT_EQ(empty->stages, 3);
    EXPECT_EQ(empty->textColor, Color(1, 1, 1, 0.8f));
    EXPECT_EQ(empty->popup, PopupType::Default);

    const auto full = bundle->LoadSettings<EventBundleData>("full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->scenePath, "event/scene");
    EXPECT_FALSE(full->useCustomActionSheet);
    EXPECT_EQ(full->stages, 12);
    // Written as the whole number 2 in the JSON, which a float member accepts.
    EXPECT_EQ(full->speed, 2);
    EXPECT_EQ(full->textColor, *Color::Parse("#FF000080"));
    EXPECT_EQ(full->offset, Vec2(1, 2));
    EXPECT_EQ(full->popup, PopupType::Gradient);
    EXPECT_FALSE(full->limit);
    ASSERT_EQ(full->banners.size(), 2u);
    EXPECT_EQ(full->banners[0].bannerPath, "banner");
    EXPECT_EQ(full->banners[1].bannerPath, "tall_banner");
    EXPECT_EQ(full->prices.at("hint"), 5);

    // What one holder changes in place, the next load does not see.
    full->banners[0].bannerType += "_42";
    EXPECT_EQ(bundle->LoadSettings<EventBundleData>("full")->banners[0].bannerType, "wide");

    // By type: untyped settings are taken by name only, those of another type never, and the first of a type is
    // the first in the manifest.
    EXPECT_EQ(bundle->LoadSettings<EventBundleData>("untyped")->stages, 9);
    // A type mismatch and an absent name both give null without a report, as the check for an
    // empty problem list below confirms.
    EXPECT_FALSE(bundle->LoadSettings<EventBundleData>("other"));
    EXPECT_FALSE(bundle->LoadSettings<EventBundleData>("absent"));
    EXPECT_EQ(bundle->LoadFirstSettings<OtherData>()->value, 1);
    // The default path shows that "empty" was picked, as "full" would give "event/scene".
    EXPECT_EQ(bundle->LoadFirstSettings<EventBundleData>()->scenePath, "scene");
    EXPECT_EQ(bundle->Load<EventBundleData>("full")->stages, 12);
    EXPECT_THAT(Problems::All(), IsEmpty());

    // One value out of range refuses the whole object instead of leaving that member at its
    // default, and the single report names struct and member.
    EXPECT_FALSE(bundle->LoadSettings<EventBundleData>("broken"));
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("EventBundleData.Stages must be a whole number in range")));
    Problems::Clear();
}

TEST_F(BundleSettingsTest, AWrongValueRefusesTheWholeFileAndSaysWhere) {
    // The cases separate a wrong kind of value from one that does not fit: -1e300 is a valid
    // number but beyond a float, whose limit is about 3.4e38, so its message speaks of the range
    // while "fast" is no number at all. The paths show how nesting is spelled, with [0] for an
    // array element and .hint for a map key.
    const struct {
        std::string_view json;
        // Matched as a part of the message, so it need not hold the full wording.
        std::string_view error;
    } kCases[] = {
        {R"({"Stages": -1})", "EventBundleData.Stages must be a whole number in range"},
        {R"({"Stages": 1.5})", "EventBundleData.Stages must be a whole number"},
        {R"({"Speed": "fast"})", "EventBundleData.Speed must be a number"},
        {R"({"Speed": -1e300})", "EventBundleData.Speed must be a number in range"},
        {R"({"UseCustomActionSheet": 1})", "EventBundleData.UseCustomActionSheet must be true or false"},
        {R"({"TextColor": "#GG0000"})", "EventBundleData.TextColor must be a colour"},
        {R"({"Offset": [1]})", "EventBundleData.Offset must be 2 numbers"},
        {R"({"Popup": "Sideways"})", "EventBundleData.Popup must be the name or number of an enumerator"},
        {R"({"Banners": [{"BannerType": 3}]})", "EventBundleData.Banners[0].BannerType must be a text"},
        {R"({"Prices": {"hint": "5"}})", "EventBundleData.Prices.hint must be a whole number"},
        {R"([])", "EventBundleData must be an object"},
        {R"({"Stages": )", "Malformed JSON"},
    };
    for (const auto& [json, error] : kCases) {
        // Parse throws to its caller, unlike LoadSettings, which reports and returns null. The
        // JSON is printed on failure to tell which case it was.
        EXPECT_THAT([&] { SettingsTypes::Parse<EventBundleData>(json); },
                    ThrowsMessage<BundleError>(HasSubstr(std::string(error))))
            << json;
    }
}

TEST_F(BundleSettingsTest, TheRegistryKnowsEachTypeByNameChecksFilesForToolsAndRefusesTwoStructsOfOneName) {
    SettingsTypes::Register<EventBundleData>();
    const SettingsTypes::Type* type = SettingsTypes::Find("EventBundleData");
    ASSERT_TRUE(type);
    // A round trip: the default text is parsed into a struct, and printing that struct must give
    // the same text again. A member that is printed in a form the parser does not read back would
    // show up here.
    const auto defaults = SettingsTypes::Parse<EventBundleData>(type->defaults());
    EXPECT_EQ(SettingsTypes::ToText(*defaults), type->defaults());
    EXPECT_EQ(defaults->offset, Vec2(4, 8));

    // The "$type" key is accepted although no schema lists it.
    EXPECT_THAT(SettingsTypes::Check("EventBundleData", R"({"$type": "EventBundleData", "Stages": 2})"), IsEmpty());
    // Check names unknown keys, which loading ignores, so a misspelled "Stagez" comes to light
    // here. Both mistakes are listed in one pass, at the top level and inside an array element,
    // and their order is left open.
    EXPECT_THAT(
        SettingsTypes::Check("EventBundleData", R"({"Stagez": 2, "Banners": [{"Path": ""}]})"),
        UnorderedElementsAre("EventBundleData.Stagez is no member", "EventBundleData.Banners[0].Path is no member"));
    // Here a wrong value comes back as an entry in the list rather than as an exception.
    EXPECT_THAT(SettingsTypes::Check("EventBundleData", R"({"Stages": "2"})"),
                ElementsAre(HasSubstr("EventBundleData.Stages must be a whole number")));
    EXPECT_THAT(SettingsTypes::Check("Nothing", "{}"), ElementsAre("No settings struct is named Nothing"));

    // Registered first so that the name is taken whichever tests ran before; otherwise Impostor
    // could be the first to claim it.
    SettingsTypes::Register<OtherData>();
    EXPECT_THROW(SettingsTypes::Register<Impostor>(), std::logic_error);
}

TEST_F(BundleSettingsTest, AComponentIsLookedUpAsTheComponentOfTheTemplateOfItsName) {
    BundleTemplate::RegisterBuilder("Badge", BuildBadge);
    const BundlePtr bundle = Event();
    Node* parent = Node::Create("Parent");

    Badge* badge = bundle->Load<Badge>("with", parent);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetNode()->Path(), "Parent/with");
    // Each load instantiates the template again, so the same name gives a second Badge on a second
    // node.
    EXPECT_NE(bundle->Load<Badge>("with", parent), badge);
    EXPECT_FALSE(bundle->Load<Badge>("without", parent));
    // "full" names settings, and a component is looked up among templates only.
    EXPECT_FALSE(bundle->Load<Badge>("full", parent));
    // Two nodes for the two successful loads: the failed one for "without" must leave no node
    // behind under the parent.
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_TRUE(bundle->Load<BundleTemplate>("without"));
    EXPECT_FALSE(bundle->Load<Sprite>("with"));
}

TEST_F(BundleSettingsTest, UnloadingWithWhatWasLoadedEndsTheTemplatesAndTheirTrees) {
    BundleTemplate::RegisterBuilder("Badge", BuildBadge);
    Node* parent = Node::Create("Parent");

    const BundlePtr kept = Event();
    const BundleTemplatePtr keptTemplate = kept->LoadTemplate("with");
    keptTemplate->Instantiate(parent);
    const auto settings = kept->LoadSettings<EventBundleData>("full");
    // A plain unload leaves what was already handed out in working order: the template can still
    // build, and the settings keep their values.
    kept->Unload();
    EXPECT_TRUE(keptTemplate->Instantiate(parent));
    EXPECT_EQ(settings->stages, 12);

    const BundlePtr ended = Event();
    const BundleTemplatePtr endedTemplate = ended->LoadTemplate("with");
    // A Ref turns false once its object is gone, so it can be tested after the unload, where a raw
    // pointer would dangle.
    const Ref<Node> made = endedTemplate->Instantiate(parent);
    const Ref<Badge> viaLoad = ended->Load<Badge>("with", parent);
    // Passing true also ends the templates and the trees built from them, whether made by
    // Instantiate or by Load.
    ended->Unload(true);
    // Frames run before the checks, so the trees need not vanish within the Unload call itself.
    RunFrames();
    EXPECT_FALSE(made);
    EXPECT_FALSE(viaLoad);
    // Four nodes were built under this parent, two from each bundle; the two from the kept bundle
    // remain.
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_FALSE(endedTemplate->Instantiate(parent));
    EXPECT_FALSE(ended->IsLoaded());
    // The only report comes from the attempt to instantiate the ended template; unloading itself
    // reports nothing.
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("is of a bundle that was unloaded")));
    Problems::Clear();
}

TEST_F(BundleSettingsTest, OpeningOffTheMainThreadPostsTheResultBackUnlessCancelled) {
    const Bytes bytes = BundleWriter("event").AddSettings("other", R"({"Value": 4})", "OtherData").Finish();
    std::vector<BundlePtr> results;
    const Callback<BundlePtr> collect{this, [&](BundlePtr bundle) { results.push_back(std::move(bundle)); }};

    const BundleOpeningPtr opened = Bundle::OpenAsync(bytes, collect);
    const BundleOpeningPtr cancelled = Bundle::OpenAsync(bytes, collect);
    const BundleOpeningPtr junk = Bundle::OpenAsync(ToBytes("junk"), collect);
    // Results are delivered on the main thread while frames run, so cancelling here is in time
    // however quickly the work itself finishes.
    cancelled->Cancel();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(opened->IsDone());

    RunFrames();
    // Three openings give two results: the cancelled one never calls back, while the junk one
    // does, with null. They arrive in the order of the OpenAsync calls, so index 0 is the good
    // bundle.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->LoadSettings<OtherData>("other")->value, 4);
    EXPECT_FALSE(results[1]);
    EXPECT_TRUE(opened->IsDone() && junk->IsDone());
    // Cancelled does not count as done, so code that waits for IsDone alone would wait forever
    // after a Cancel.
    EXPECT_FALSE(cancelled->IsDone());
}

}  // namespace
}  // namespace veltrix::test
