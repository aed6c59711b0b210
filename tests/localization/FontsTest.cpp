/*
 * Checks which font and material a style gets as the language changes, with a test server standing
 * in for the one the font bundle comes from. The fixture builds a font controller over the
 * built-in strings; the tests switch the language, run frames until a download has landed or
 * failed, and read the fonts back. The count of update notifications tells them how far a change
 * has come: one for the switch itself and one more when downloaded fonts take over. The last test
 * asks a provider built from its own settings instead.
 */
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "engine/assets/BundleWriter.h"
#include "localization/BuiltInLocalization.h"
#include "localization/fonts/RichFontsController.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"

namespace veltrix::localization {

namespace {

class FontsTest : public test::BackendFixture {
protected:
    FontsTest() {
        // Comes before the subscription, so whatever Initialize may raise is not counted and each
        // test starts from 0.
        _fonts.Initialize();
        _fonts.FontsUpdated.Subscribe(this, [this] { ++_updates; });
    }

    const RichFont& Bold() const { return *_fonts.GetFont(ProjectFontStyle::BodyBold); }

    const std::string _link{kArabicFontsLink};
    const FontPtr _builtInArabic = Font::System(Font::kArabicFamily, FontWeight::Bold);
    test::BuiltInStrings _strings;
    // Refers to the controller inside _strings, so it must stay declared below it: members are
    // built in this order and destroyed in reverse.
    RichFontsController _fonts{*_strings.controller, BuiltInFontSettings(), {&Resources(), BuiltInDynamicMaterials()}};
    int _updates = 0;
};

TEST_F(FontsTest, LanguagesOfOneEntryShareAllStyles) {
    _strings.SetLanguage("ru");
    EXPECT_EQ(_updates, 0);
    // Pins the number of styles, so that the loop below can't pass by running over an empty or
    // shortened list.
    EXPECT_EQ(EnumValues<ProjectFontStyle>().size(), 38u);
    for (const ProjectFontStyle style : EnumValues<ProjectFontStyle>())
        EXPECT_TRUE(_fonts.GetFont(style)->asset->HasCharacter(U'Ж'));
    EXPECT_THROW(RichFontsController(*_strings.controller, {}, {}), std::invalid_argument);
}

TEST_F(FontsTest, TheBuiltInFontServesUntilTheDownloadArrives) {
    _strings.SetLanguage("ar");
    EXPECT_EQ(Bold().asset, _builtInArabic);
    // The first update is the switch to Arabic with the built-in font, the second is the download
    // taking its place. Waiting for one would end before the download arrived.
    ASSERT_TRUE(RunUntil([&] { return _updates == 2; }));
    EXPECT_EQ(Bold().asset->Name(), "NotoSansArabic-Bold SDF");
    EXPECT_EQ(Bold().material->name, "NotoSansArabic-Bold SDF Material");

    _strings.SetLanguage("en");
    // No frame runs between this switch and the check, so the downloaded font can only come from
    // what is already there.
    _strings.SetLanguage("ar");
    EXPECT_EQ(Bold().asset->Name(), "NotoSansArabic-Bold SDF") << "now it is cached";
}

TEST_F(FontsTest, ADownloadForALanguageThatWasLeftChangesNothing) {
    _strings.SetLanguage("ar");
    _strings.SetLanguage("en");
    // Waits on the resource cache and not on _updates, because the download must raise no update
    // here. The extra run gives a late handler time to act; the two updates are the switches to ar
    // and to en, and a third would mean the download was applied.
    ASSERT_TRUE(RunUntil([&] { return Resources().IsResourceCached(_link); }));
    RunFor(1);
    EXPECT_EQ(_updates, 2);
    EXPECT_EQ(Bold().asset, Font::Default(FontWeight::Bold));
}

TEST_F(FontsTest, ABrokenDownloadIsDroppedAndTheBuiltInFontStays) {
    // One input is no bundle at all, the other a finished bundle without font data; both must end
    // in the same report.
    for (const Bytes& broken : {ToBytes("no bundle"), BundleWriter().AddData("no fonts", AsBytes("x")).Finish()}) {
        // Leaves ar first, so that the switch below is a real change in the second round too and
        // asks for the file again.
        _strings.SetLanguage("en");
        ClearEvents();
        Server().Publish(_link, broken);
        _strings.SetLanguage("ar");
        ASSERT_TRUE(RunUntil([&] { return !HandledFailures().empty(); }));
        ASSERT_EQ(HandledFailures().size(), 1u);
        EXPECT_THAT(HandledFailures()[0].json, testing::HasSubstr("Can't parse font bundle from KGAS"));
        EXPECT_FALSE(Resources().IsResourceCached(_link));
        EXPECT_EQ(Bold().asset, _builtInArabic);

        // The asset service's own check for a newer copy fetches it again, which must not start a loop.
        RunFor(3);
        EXPECT_EQ(HandledFailures().size(), 1u);
        // Drops what that repeated fetch may have left, so the next round downloads its own broken
        // bytes.
        Resources().InvalidateResource(_link);
    }
}

TEST_F(FontsTest, ADownloadedFileKeepsHowItsFontsWereMadeAndGivesOneMaterialToEachAsset) {
    const std::string ttf = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
    // fonts-noto-core, which the project installs, brings it.
    ASSERT_TRUE(core::File::Exists(ttf)) << ttf;
    const Json fonts = Json::parse(R"([
        {"style": "BodyBold", "asset": "NotoSansArabic-Bold SDF", "charsetAsset": "arabic", "padding": 5,
         "samplingPointSize": 90, "updateCharsetVersion": "3", "updateFontVersion": "7"},
        {"style": "Title1Bold", "asset": "NotoSansArabic-Bold SDF"},
        {"style": "HeadlineBold", "asset": "NotoSansArabic-Regular SDF Heavy"}])");
    const Bytes bytes = core::File::ReadAllBytes(ttf);
    // Both fonts carry the same bytes, so the checks below tell them apart by asset name alone.
    Server().Publish(_link, BundleWriter("fonts")
                                .AddFont("NotoSansArabic-Bold SDF", bytes)
                                .AddFont("NotoSansArabic-Regular SDF Heavy", bytes)
                                .AddSettings("Fonts", Json{{"fonts", fonts}}.dump(), "RichFontFile")
                                .Finish());
    _strings.SetLanguage("ar");
    ASSERT_TRUE(RunUntil([&] { return _updates == 2; }));

    const RichFont& made = Bold();
    EXPECT_EQ(made.charsetAsset, "arabic");
    EXPECT_EQ(std::tuple(made.padding, made.samplingPointSize), std::tuple(5, 90));
    EXPECT_EQ(std::tuple(made.updateCharsetVersion, made.updateFontVersion), std::tuple("3", "7"));
    const RichFont& plain = *_fonts.GetFont(ProjectFontStyle::Title1Bold);
    // The second entry gives no numbers, so it gets the defaults of 2 and 40 and not the 5 and 90
    // of the first, though both use one asset.
    EXPECT_EQ(std::tuple(plain.padding, plain.samplingPointSize), std::tuple(2, 40));
    EXPECT_EQ(plain.charsetAsset, "");

    ASSERT_NE(made.material, nullptr);
    EXPECT_EQ(plain.material, made.material) << "one asset, one material";
    // The asset name is cut after "SDF" before the material is looked up: "NotoSansArabic-Regular
    // SDF Heavy" becomes "NotoSansArabic-Regular SDF", to which " Material" is added.
    const RichFont& heavy = *_fonts.GetFont(ProjectFontStyle::HeadlineBold);
    ASSERT_NE(heavy.material, nullptr);
    EXPECT_EQ(heavy.material->name, "NotoSansArabic-Regular SDF Material") << "its name up to \"SDF\" finds it";
}

TEST_F(FontsTest, OnlyTheSettingsOwnDownloadedEntriesAreExternal) {
    RichFontsControllerSettings settings;
    settings.fonts.push_back({.languages = {"en"}, .kgasLink = "built-in"});
    settings.fonts.push_back({.languages = {"ar", "fa"}, .isDynamic = false, .kgasLink = _link});
    RichFontsProvider provider(settings, {&Resources(), BuiltInDynamicMaterials()});
    provider.Initialize();
    const RichFontFileMeta* arabic = provider.GetFontFileMeta("fa");
    ASSERT_NE(arabic, nullptr);
    // The pointers are compared, so "fa" and "ar" must lead to the very same entry and not to two
    // alike.
    EXPECT_EQ(arabic, provider.SelectFontFileMeta("ar"));
    EXPECT_TRUE(provider.IsExternal(*arabic));
    EXPECT_FALSE(provider.IsExternal(*provider.GetFontFileMeta("en")));
    EXPECT_FALSE(provider.IsExternal(settings.fonts[1])) << "an equal copy is another entry";
    EXPECT_EQ(provider.GetFontFileMeta("ru"), nullptr);
}

}  // namespace

}  // namespace veltrix::localization
