/*
 * Exercises the theme manager, its catalogue and the components that take colours, sprites and
 * states from them. A colour is looked for in the theme's settings in order, then in its common
 * table, then in the default theme, and at last among the registered providers; `Catalog` is
 * shaped so that each step shows. Tests give the manager that catalogue, change the theme by id,
 * and read the effect on images, nodes, the saved file or the shared list of problems. `Init` has
 * to come first, as the static queries have nothing to answer with before it.
 */
#include "core/app/ApplicationUtils.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/json/JsonProvider.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Preferences.h"
#include "engine/base/Problems.h"
#include "support/platform/PlatformFixture.h"
#include "support/themes/BuiltInTheme.h"
#include "themes/Palette.h"
#include "themes/catalog/BuiltInThemes.h"
#include "themes/components/ThemedGraphics.h"
#include "themes/components/ThemedList.h"
#include "themes/components/ThemedVirtualComponent.h"

namespace veltrix::test {
namespace {

using namespace themes;
using palette::kBlue, palette::kGreen, palette::kRed;

// Answers green for any colour key and nothing for sprites and states, so a green `A` shows that
// the look-up got past the catalogue. `heard` joins the announced names without a separator.
struct GreenProvider : Object, IThemeProvider {
    std::optional<Color> GetColor(const std::string&) const override { return kGreen; }
    std::optional<ThemeSprite> GetSpriteExtended(const std::string&) const override { return std::nullopt; }
    std::optional<bool> GetState(const std::string&) const override { return std::nullopt; }
    void ThemeChanged(const std::string& name) override { heard += name; }

    std::string heard;
};

class ThemesTest : public PlatformFixture {
protected:
    /// Theme 1 is missing, and theme 2 differs from the default only in "A" and "On".
    static std::shared_ptr<ThemesCatalog> Catalog() {
        // Three tables give `A`: blue in the first, gold in the second, pink in the common one.
        // Blue must win, so the order of `settings` matters and the common table comes last. `B`
        // stands only in the common table.
        const ThemeSettings day{
            .themeName = "day",
            .settings = {ParseThemeTable("first", R"({"colors": {"A": "@Blue"}, "states": {"On": true}})"),
                         ParseThemeTable("second", R"({"colors": {"A": "@Gold"},
                                                       "sprites": {"S": {"name": "icon:home", "ppu": 0}}})")},
            .common = ParseThemeTable("common", R"({"colors": {"A": "@Pink", "B": "@Green"}})")};
        // Has neither `B` nor `S`, so both are answered by the default theme, `day`.
        const ThemeSettings night{
            .themeName = "night",
            .settings = {ParseThemeTable("only", R"({"colors": {"A": "@Red"}, "states": {"On": false}})")}};
        // The empty entry keeps its place: the catalogue counts 3, and `night` has id 2.
        return std::make_shared<ThemesCatalog>(std::vector<std::optional<ThemeSettings>>{day, {}, night});
    }

    static Image* NewImage() { return Node::Create("image")->AddComponent<Image>(); }

    const std::string file = core::ApplicationUtils::OpsSaveDirectory() + "/com.tolvane.themes/themes";
    ThemeManager manager;
};

TEST_F(ThemesTest, LookUpsFallFromSettingsToCommonToTheDefaultThemeToProviders) {
    GreenProvider provider;
    // Registering twice must count once; otherwise `heard` would read `daydaynightnight` below.
    ThemeManager::RegisterThemeProvider(&provider);
    ThemeManager::RegisterThemeProvider(&provider);
    // Before `Init` there is no answer, even with a provider that would say green.
    EXPECT_EQ(ThemeManager::GetColorStatic("A"), std::nullopt);

    manager.Init(Catalog());
    // Theme 0 has its own blue, 1 is missing and takes the default's blue, 2 has red, and 3 lies
    // past the end, where not even the default answers and the provider's green comes through.
    for (const auto& [theme, color] : {std::pair{0, kBlue}, {1, kBlue}, {2, kRed}, {3, kGreen}}) {
        manager.SetTheme(theme);
        EXPECT_EQ(ColorOf("A"), color) << theme;
        // The provider has a colour for `B` too, yet theme 3 gives nothing: this member asks the
        // catalogue alone, unlike `ColorOf`.
        EXPECT_EQ(manager.GetColor("B").has_value(), theme < 3);
    }
    // Id 0 was current already and announces nothing, 1 goes by the default's name `day`, 2 is
    // `night`, and 3 has no name to announce.
    EXPECT_EQ(provider.heard, "daynight");

    // The provider has to go first, as its green would hide the missing `QuilGray5`. `None` is
    // passed over without a problem.
    EXPECT_TRUE(ThemeManager::UnregisterThemeProvider(&provider));
    ColorOf(CommonThemeColor::None);
    ColorOf(CommonThemeColor::QuilGray5);
    EXPECT_THAT(Problems::All(), testing::ElementsAre("Missing colour: QuilGray5"));
    Problems::Clear();
}

// A default outside the list (a catalogue is meant to name one of its own) leaves a missing theme without answers.
TEST_F(ThemesTest, ADefaultOutsideTheCatalogueLeavesAMissingThemeWithNothing) {
    const ThemeSettings only{.themeName = "only",
                             .settings = {ParseThemeTable("only", R"({"colors": {"A": "@Red"}})")}};
    // The list has two entries, so -1 lies before it, 2 just past it and 7 well past it.
    for (const int defaultIndex : {-1, 2, 7}) {
        const ThemesCatalog catalog({only, {}}, defaultIndex);
        EXPECT_EQ(catalog.GetColor(0, "A"), kRed) << defaultIndex;
        EXPECT_EQ(catalog.GetColor(0, "B"), std::nullopt) << defaultIndex;
        EXPECT_EQ(catalog.GetColor(1, "A"), std::nullopt) << defaultIndex;
        EXPECT_EQ(catalog.GetThemeName(1), std::nullopt) << defaultIndex;
        EXPECT_EQ(catalog.GetStatusBarStyle(1, true), std::nullopt) << defaultIndex;
    }
}

TEST_F(ThemesTest, TheCountAndNameSayNoneBeforeAnInstanceAndWithoutACatalogue) {
    // The fixture's `manager` exists by now but does not count until `Init`. The -1 tells that
    // case from a manager without a catalogue, which counts 0.
    EXPECT_EQ(ThemeManager::ThemeCount(), -1);
    EXPECT_EQ(ThemeManager::ThemeName(), std::nullopt);
    manager.Init(nullptr);
    EXPECT_EQ(ThemeManager::ThemeCount(), 0);
    EXPECT_EQ(ThemeManager::ThemeName(), std::nullopt);
    EXPECT_TRUE(manager.GetThemeNames().empty());
    manager.Init(Catalog());
    EXPECT_EQ(ThemeManager::ThemeCount(), 3);
    manager.SetTheme(2);
    EXPECT_EQ(ThemeManager::ThemeName(), "night");
}

TEST_F(ThemesTest, TheIdIsSavedAndABadFileIsReportedAndIgnored) {
    manager.Init(Catalog());
    manager.SetTheme(2);
    // The id is saved as four bytes, the lowest first.
    EXPECT_EQ(core::File::ReadAllBytes(file), (Bytes{2, 0, 0, 0}));

    // Bytes past the fourth are ignored, so the first case reads 1. Three bytes are too few, and
    // four of 255 read as a signed -1; both leave the id at 0 and report a handled failure.
    const std::tuple<Bytes, int, std::string> cases[] = {
        {{1, 0, 0, 0, 9, 9, 9, 9}, 1, ""},
        {{1, 0, 0}, 0, "Load: parse from bytes error:bytes array is too small. len: 3"},
        {{255, 255, 255, 255}, 0, "Load: parse from bytes error:from bytes have wrong value: -1"}};
    for (const auto& [bytes, id, message] : cases) {
        ClearEvents();
        core::File::WriteAllBytes(file, bytes);
        // A new manager has to take its id from the file, where `manager` already holds 2.
        ThemeManager next;
        next.Init(Catalog());
        EXPECT_EQ(next.Theme(), id);
        EXPECT_EQ(HandledFailures().empty() ? "" : HandledFailures()[0].Param("message"), message);
    }
}

TEST_F(ThemesTest, OnlyAChangedIdIsSavedAndAnnouncedAndAnIdPastTheCatalogueReachesNoProvider) {
    GreenProvider provider;
    ThemeManager::RegisterThemeProvider(&provider);
    int announced = 0;
    ThemeManager::OnThemeChanged().Subscribe(this, [&] { ++announced; });
    manager.Init(Catalog());
    EXPECT_EQ(manager.Catalog()->Count(), 3);
    EXPECT_NE(manager.GetSprite("S"), nullptr);

    // Id 0 is in force from the start, so setting it neither writes the file nor announces
    // anything.
    manager.SetTheme(0);
    EXPECT_FALSE(core::File::Exists(file));
    EXPECT_EQ(announced, 0);
    // With three themes, 3 is the first id past the end. It is still saved and announced to
    // subscribers, but it has no name for a provider to hear.
    ThemeManager::SetThemeStatic(3);
    EXPECT_EQ(core::File::ReadAllBytes(file), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(std::tuple(announced, provider.heard, manager.DataController().CurrentTheme()), std::tuple(1, "", 3));
    EXPECT_EQ(ThemeManager::ThemeName(), std::nullopt);
    // Past the end there is no fall to the default theme, which did have `S` above.
    EXPECT_EQ(manager.GetSprite("S"), nullptr);
    ThemeManager::UnregisterThemeProvider(&provider);
}

TEST_F(ThemesTest, TheOldRecordIsMigratedOnlyWhileThereIsNoFile) {
    core::PreferencesDataProvider old(std::make_shared<core::DocumentJsonProvider>());
    // The first pass finds no file and takes 2 from the record. By the second the file is there,
    // so the record's 1 is passed over and the id is 2 again.
    for (const char* record : {R"({"CurrentTheme": 2})", R"({"CurrentTheme": 1})"}) {
        Preferences::SetString("ThemeManager.Data", record);
        ThemeManager next;
        next.Init(Catalog(), &old);
        EXPECT_EQ(next.Theme(), 2);
    }
}

TEST_F(ThemesTest, ComponentsApplyOncePerThemeAndCatchUpWhenEnabled) {
    manager.Init(Catalog());
    Image* image = NewImage();
    Node* node = image->GetNode();
    image->SetAlpha(0.5f);
    image->SetPixelsPerUnitMultiplier(3);
    auto* themed = node->AddComponent<ThemedColorCommon>("A", false);
    node->AddComponent<ThemedSpriteCommon>("S", true);
    Node* dayOnly = Node::Create("day only");
    node->AddComponent<ThemedStateList>()->Add({dayOnly, "On"});
    // The colour is the theme's, while the alpha stays the image's own 0.5.
    EXPECT_EQ(image->GetColor(), kBlue.WithAlpha(0.5f));
    // The catalogue's `ppu` of 0 ends as a multiplier of 1, in place of the 3 set above.
    EXPECT_TRUE(image->GetSprite() && image->PixelsPerUnitMultiplier() == 1);

    themed->SetEnabled(false);
    image->SetColor(kGreen);
    manager.SetTheme(2);
    EXPECT_FALSE(dayOnly->IsActiveSelf());
    manager.SetTheme(0);
    themed->SetEnabled(true);
    // The theme went to 2 and back to 0 while the component was off. On enabling, it finds the
    // theme that it applied last and leaves the hand-set green alone; the next change applies
    // again.
    EXPECT_EQ(image->GetColor(), kGreen);
    manager.SetTheme(2);
    EXPECT_EQ(image->GetColor(), kRed);
}

TEST_F(ThemesTest, AVirtualComponentDropsDestroyedGraphicsAndStopsWhenDisposed) {
    manager.Init(Catalog());
    Image* kept = NewImage();
    Image* destroyed = NewImage();
    ThemedColorGraphicVirtualComponent colors{{kept, "A"}, {destroyed, "A"}};
    DestroyImmediate(destroyed->GetNode());
    manager.SetTheme(2);
    // The element of the destroyed image is dropped during the theme change, so one of the two is
    // left.
    EXPECT_EQ(colors.Count(), 1u);

    colors.Dispose();
    colors.Add({kept, "B"});
    manager.SetTheme(0);
    // The red dates from theme 2, before `Dispose`. Had the component still worked, the late `Add`
    // would have made the image green and theme 0 blue.
    EXPECT_EQ(kept->GetColor(), kRed);
}

TEST_F(ThemesTest, AListThemesWhatItIsGivenOnlyWhileActiveAndLeavesWhatTheThemeLacks) {
    manager.Init(Catalog());
    Node* const host = Node::Create("host");
    Node* const unknown = Node::Create("unknown state");
    unknown->SetActive(false);
    auto* const states = host->AddComponent<ThemedStateList>();
    states->Add({unknown, "Nowhere"});
    // No theme has `Nowhere`, so the node keeps the state that the test gave it, here and after
    // the change below.
    EXPECT_FALSE(unknown->IsActiveSelf());

    auto* const colors = host->AddComponent<ThemedColorList>();
    host->SetActive(false);
    Image* const image = NewImage();
    image->SetColor(kGreen);
    colors->Add({image, "A", true});
    host->SetActive(true);
    // The list was already active under theme 0, so activation applies nothing, and the image
    // added meanwhile waits for the next change of theme.
    EXPECT_EQ(image->GetColor(), kGreen);
    manager.SetTheme(2);
    EXPECT_EQ(image->GetColor(), kRed);
    EXPECT_FALSE(unknown->IsActiveSelf());
}

TEST_F(ThemesTest, AVirtualComponentLooksEachKeyUpOncePerChangeAndRemovesEveryElementOfAGraphic) {
    // Counts how often the catalogue is asked, then answers as the base does. The counter is
    // mutable because the overridden method is const.
    struct Counted : ThemedColorGraphicVirtualComponent {
        std::optional<Color> GetFromCatalog(const ThemeKey& key) const override {
            ++lookUps;
            return ThemedColorGraphicVirtualComponent::GetFromCatalog(key);
        }
        mutable int lookUps = 0;
    };
    manager.Init(Catalog());
    Image* const first = NewImage();
    Image* const second = NewImage();
    Image* const lacking = NewImage();
    lacking->SetColor(kGreen);
    Counted colors;
    colors.Add({first, "A"});
    colors.Add({second, "A"});
    colors.Add({lacking, "Nowhere"});
    colors.Add({first, "B"});
    // Four elements share three keys, so the second `A` is answered from what the first one found.
    EXPECT_EQ(colors.lookUps, 3);

    manager.SetTheme(2);
    // A change looks the three keys up afresh, once each: 3 and 3 make 6.
    EXPECT_EQ(colors.lookUps, 6);
    EXPECT_EQ(second->GetColor(), kRed);
    EXPECT_EQ(lacking->GetColor(), kGreen);
    EXPECT_EQ(colors.Count(), 4u);

    colors.Remove(first);
    // `first` was added under both `A` and `B`; both elements go, which leaves `second` and
    // `lacking`.
    EXPECT_EQ(colors.Count(), 2u);
    colors.Dispose();
    // Disposing again must do no harm. Afterwards the stored answer for `A` is gone too.
    colors.Dispose();
    EXPECT_EQ(colors.GetFromPreCache("A"), std::nullopt);
    // `Nowhere` was looked up under both themes, yet it is listed once.
    EXPECT_THAT(Problems::All(), testing::ElementsAre("Missing colour: Nowhere"));
    Problems::Clear();
}

TEST_F(ThemesTest, ASpriteVirtualComponentThemesEachImageAndPrunesOneDestroyedAfterAChange) {
    manager.Init(Catalog());
    Image* const kept = NewImage();
    Image* const destroyed = NewImage();
    Image* const lacking = NewImage();
    for (Image* image : {kept, destroyed}) image->SetPixelsPerUnitMultiplier(3);
    ThemedSpriteImageVirtualComponent sprites;
    const Ref<Image> images[] = {kept, destroyed};
    // One description serves both images, but each becomes an element of its own, so the count
    // with `lacking` is 3.
    sprites.Add(images, {.key = "S", .usePpu = true});
    sprites.Add({lacking, "Nowhere"});
    EXPECT_TRUE(kept->GetSprite() && kept->PixelsPerUnitMultiplier() == 1);

    manager.SetTheme(2);
    DestroyImmediate(destroyed->GetNode());
    // The image was destroyed after the change, so its element is still counted; the next change
    // prunes it and leaves 2.
    EXPECT_EQ(sprites.Count(), 3u);
    manager.SetTheme(0);
    EXPECT_EQ(sprites.Count(), 2u);
    EXPECT_TRUE(kept->GetSprite());
    EXPECT_FALSE(lacking->GetSprite());
    Problems::Clear();
}

TEST_F(ThemesTest, TheShippedThemeHasEveryCommonKey) {
    const BuiltInTheme theme;
    // The results are dropped, because a missing key shows itself as a problem; an empty list at
    // the end means that each key was found.
    for (const auto key : EnumValues<CommonThemeColor>()) ColorOf(key);
    for (const auto key : EnumValues<CommonThemeSprite>()) ThemeManager::GetSpriteStatic(key);
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

TEST_F(ThemesTest, AFeaturesSettingsGoByTheirOwnNameAndElseByTheFiles) {
    // Each pair holds a file's name and the name that its settings must go by. For `menu` the two
    // are the same, which is the case of falling back on the file's name.
    for (const auto& [file, name] : {std::pair("kit", "QuilKit"),
                                     {"game", "Game"},
                                     {"rate_us", "RateUs"},
                                     {"emoji_arrow", "Emoji"},
                                     {"widgets", "Ui.Widgets"},
                                     {"menu", "menu"}}) {
        const std::string path = fmt::format("themes/light/{}.json", file);
        EXPECT_EQ(ParseThemeTable(file, BuiltInAssets::ReadText(path).value()).settingName, name);
    }
}

}  // namespace
}  // namespace veltrix::test
